// Every preference the game uses, those scene data names included: the one list the save tool reads.
#include "scenes/ScenePreferences.h"

#include <string>

#include "scenes/Languages.h"
#include "scenes/MenuSettingsBuilder.h"
#include "scenes/FactPages.h"
#include "scenes/NightHelpBuilder.h"
#include "scenes/SupplyDropBuilder.h"
#include "scenes/VolumeSettings.h"

namespace {

void AddOnce(std::vector<KnownPreference>& list, KnownPreference preference) {
  for (const KnownPreference& known : list) {
    if (known.name == preference.name) return;
  }
  list.push_back(std::move(preference));
}

}  // namespace

std::vector<KnownPreference> ScenePreferences::All() {
  std::vector<KnownPreference> list = KnownPreferences::Game();
  // Any frame rate is applied as its nearest option; quality -1 means never chosen, and a level past
  // the last option is applied as the last.
  AddOnce(list, {MenuSettingsBuilder::kFrameRatePreference, PreferenceType::Int, 1, 1000});
  AddOnce(list, {MenuSettingsBuilder::kQualityPreference, PreferenceType::Int, -1, 10});
  for (const char* volume : VolumeSettings::kVolumes) {
    AddOnce(list, {volume, PreferenceType::Float, 0, 1});
    AddOnce(list, KnownPreferences::Flag(VolumeSettings::FirstRunMark(volume)));
  }
  for (const char* option : MenuSettingsBuilder::OptionPreferences()) {
    AddOnce(list, KnownPreferences::Flag(option));
  }
  for (KnownPreference& countdown : KnownPreferences::ForCountdown(SupplyDropBuilder::kCountdownName)) {
    AddOnce(list, std::move(countdown));
  }
  KnownPreference language{Languages::kPreference, PreferenceType::String};
  for (const Languages::Language& shipped : Languages::All()) language.choices.emplace_back(shipped.code);
  AddOnce(list, std::move(language));
  for (const char* tip : NightHelpBuilder::kTipPreferences) AddOnce(list, KnownPreferences::Flag(tip));
  for (const FactPages::Entry& entry : FactPages::Entries())
    AddOnce(list, KnownPreferences::Flag(NightHelpBuilder::EnemyTipPreference(entry.key)));
  return list;
}
