// Every preference name the game's scripts spell, with the type it is stored as and the values it holds.
#include "game/save/KnownPreferences.h"

#include <array>
#include <utility>

#include "game/menu/CustomNightScore.h"
#include "game/menu/PlayNight.h"
#include "game/menu/SupplyDrop.h"

namespace {

// TypeName and ParseType both scan this table, so one row serves both directions. The size must
// equal the number of rows: a spare element would hold a null text, which ParseType would compare
// with.
const std::array<std::pair<PreferenceType, const char*>, 7> kTypeNames{{
    {PreferenceType::Int, "int"},
    {PreferenceType::Float, "float"},
    {PreferenceType::Double, "double"},
    {PreferenceType::BigInt, "bigint"},
    {PreferenceType::String, "string"},
    {PreferenceType::Bool, "bool"},
    {PreferenceType::Long, "long"},
}};

// The range keeps its defaults, so HasRange stays false and only the dateTime mark restricts the
// text.
KnownPreference DateTime(std::string name) {
  KnownPreference preference{std::move(name), PreferenceType::String};
  preference.dateTime = true;
  return preference;
}

}  // namespace

// The bounds make Holds(1) true and Holds(2) false.
KnownPreference KnownPreferences::Flag(std::string name) {
  return {std::move(name), PreferenceType::Bool, 0, 1};
}

// Entries are positional: name, type, min, max. One that stops after the type, like
// "ReactionSamples", has no range.
std::vector<KnownPreference> KnownPreferences::Game() {
  return {
      {"currentNight", PreferenceType::Int, 1, PlayNight::kLastNight},
      Flag("GameWin"),
      Flag("Effect human"),
      DateTime("LastSessionTimeSystem"),
      Flag(SupplyDrop::kOrdered),
      Flag(SupplyDrop::kReady),
      Flag(SupplyDrop::kSpare),
      // Ten levels of 0 to 20.
      {CustomNightScore::kBestScore, PreferenceType::Int, 0, 200},
      Flag(CustomNightScore::kStarFourAtTen),
      Flag(CustomNightScore::kStarAllAtTwenty),
      // The player's pace in seconds, and the reactions it is the median of (milliseconds, "512,430").
      {"ReactionTime", PreferenceType::Float, 0.05, 5},
      {"ReactionSamples", PreferenceType::String},
  };
}

// One-way on purpose: Int given for a known Bool passes, Bool given for a known Int does not,
// since an int such as currentNight can go beyond 1.
bool KnownPreferences::SameRecords(PreferenceType given, PreferenceType known) {
  return given == known || (given == PreferenceType::Int && known == PreferenceType::Bool);
}

// An empty name would make the last entry equal to Game()'s own "LastSessionTimeSystem".
std::vector<KnownPreference> KnownPreferences::ForCountdown(const std::string& name) {
  return {Flag("TurnOnTimeSystem" + name), DateTime("_timeSystemTime" + name),
          DateTime("LastSessionTimeSystem" + name)};
}

const char* KnownPreferences::TypeName(PreferenceType type) {
  for (const auto& [known, text] : kTypeNames) {
    if (known == type) return text;
  }
  // Reached only by a value without a row; ParseType does not accept this text back.
  return "?";
}

// The match is exact, so "Int" is refused. On false, `type` keeps what the caller had in it.
bool KnownPreferences::ParseType(const std::string& text, PreferenceType& type) {
  for (const auto& [known, name] : kTypeNames) {
    if (text == name) {
      type = known;
      return true;
    }
  }
  return false;
}
