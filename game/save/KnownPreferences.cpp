// Every preference name the game uses, with the type it is stored as: the one list tools read.
#include "game/save/KnownPreferences.h"

#include <array>
#include <utility>

namespace {

// Names the scripts spell themselves.
const KnownPreference kGameNames[] = {
    {"currentNight", PreferenceType::Int},
    {"GameWin", PreferenceType::Int},
    {"Effect human", PreferenceType::Int},
    {"LastSessionTimeSystem", PreferenceType::String},
};

// Names that scene data gives the settings controls. Whoever adds a control to data/ adds its name here.
const std::vector<KnownPreference> kSettingNames = {};

// Names of the countdowns that scene data keeps across runs; each brings the names of ForCountdown.
const std::vector<std::string> kCountdownNames = {};

const std::array<std::pair<PreferenceType, const char*>, 7> kTypeNames{{
    {PreferenceType::Int, "int"},
    {PreferenceType::Float, "float"},
    {PreferenceType::Double, "double"},
    {PreferenceType::BigInt, "bigint"},
    {PreferenceType::String, "string"},
    {PreferenceType::Bool, "bool"},
    {PreferenceType::Long, "long"},
}};

void AddOnce(std::vector<KnownPreference>& list, const KnownPreference& preference) {
  for (const KnownPreference& known : list) {
    if (known.name == preference.name) return;
  }
  list.push_back(preference);
}

}  // namespace

std::vector<KnownPreference> KnownPreferences::List() {
  std::vector<KnownPreference> list;
  for (const KnownPreference& p : kGameNames) AddOnce(list, p);
  for (const KnownPreference& p : kSettingNames) AddOnce(list, p);
  for (const std::string& countdown : kCountdownNames) {
    for (const KnownPreference& p : ForCountdown(countdown)) AddOnce(list, p);
  }
  return list;
}

std::vector<KnownPreference> KnownPreferences::ForCountdown(const std::string& name) {
  return {
      {"TurnOnTimeSystem" + name, PreferenceType::Int},
      {"_timeSystemTime" + name, PreferenceType::String},
      {"LastSessionTimeSystem" + name, PreferenceType::String},
  };
}

const char* KnownPreferences::TypeName(PreferenceType type) {
  for (const auto& [known, text] : kTypeNames) {
    if (known == type) return text;
  }
  return "?";
}

bool KnownPreferences::ParseType(const std::string& text, PreferenceType& type) {
  for (const auto& [known, name] : kTypeNames) {
    if (text == name) {
      type = known;
      return true;
    }
  }
  return false;
}
