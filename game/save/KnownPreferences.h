// Every preference name the game's scripts spell, with the type it is stored as and the values it holds.
#pragma once

#include <limits>
#include <string>
#include <vector>

enum class PreferenceType { Int, Float, Double, BigInt, String, Bool, Long };

struct KnownPreference {
  std::string name;
  PreferenceType type;
  // Ints and floats: the values the game can use. A number outside them (a night 99) leaves the game
  // with nothing to do, so tools refuse to store it.
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();
  // Strings: whether the text must be a date and time as the game writes them ("2026-03-01 12:00:00").
  bool dateTime = false;
  // Strings: the only texts the game can use, when it names them (the languages it ships); any text
  // when empty.
  std::vector<std::string> choices = {};

  bool Holds(double value) const { return value >= min && value <= max; }
  bool HasRange() const {
    return min > std::numeric_limits<double>::lowest() || max < std::numeric_limits<double>::max();
  }
};

// The names scene data gives (settings, countdowns) are the scenes' to list; see ScenePreferences.
class KnownPreferences {
 public:
  // The names the scripts spell themselves.
  static std::vector<KnownPreference> Game();
  // The three names a countdown called `name` keeps across runs.
  static std::vector<KnownPreference> ForCountdown(const std::string& name);
  // An on/off preference, stored by PlayerPrefsSafeX::SetBool as the int 1 or 0.
  static KnownPreference Flag(std::string name);
  // Whether a preference of type `known` may be read or written as `given`: a bool is an int 1 or 0.
  static bool SameRecords(PreferenceType given, PreferenceType known);
  // Text of a type as the save tool spells it ("int", "float", ...), and back.
  static const char* TypeName(PreferenceType type);
  static bool ParseType(const std::string& text, PreferenceType& type);
};
