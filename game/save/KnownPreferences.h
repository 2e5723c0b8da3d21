// Every preference name the game uses, with the type it is stored as: the one list tools read.
#pragma once

#include <string>
#include <vector>

enum class PreferenceType { Int, Float, Double, BigInt, String, Bool, Long };

struct KnownPreference {
  std::string name;
  PreferenceType type;
};

class KnownPreferences {
 public:
  // The names the code spells, then those of scene data (settings and countdowns), in that order.
  static std::vector<KnownPreference> List();
  // The three names a countdown called `name` keeps across runs.
  static std::vector<KnownPreference> ForCountdown(const std::string& name);
  // Text of a type as the save tool spells it ("int", "float", ...), and back.
  static const char* TypeName(PreferenceType type);
  static bool ParseType(const std::string& text, PreferenceType& type);
};
