// Every preference the game uses, those scene data names included: the one list the save tool reads.
#pragma once

#include <vector>

#include "game/save/KnownPreferences.h"

class ScenePreferences {
 public:
  // The names the scripts spell, then those the scene builders give their settings and countdowns,
  // each once.
  static std::vector<KnownPreference> All();
};
