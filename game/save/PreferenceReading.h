// What the store holds for a preference the game knows: not set, set, or edited by hand so that a read
// gives the default.
#pragma once

#include <string>

#include "game/save/KnownPreferences.h"

class PreferenceReading {
 public:
  enum class State { NotSet, Edited, Set };
  State state = State::NotSet;
  std::string text;  // the value a read gives: the stored one, or the default

  // Read from the current store as the game reads it.
  static PreferenceReading Of(const std::string& name, PreferenceType type);
};
