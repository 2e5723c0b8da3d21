// The graphics-quality setting: option i of its dropdown is the engine's quality level i.
#include "game/menu/Settings_Quality.h"

#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Dropdown.h"
#include "game/menu/DropdownChoice.h"
#include "game/save/PlayerPrefsSafe.h"

Settings_Quality::Settings_Quality() : kept_(std::make_shared<KeptSetting<int>>()) {
  kept_->value = -1;
}

void Settings_Quality::Activate() {
  SetValue(PlayerPrefsSafe::GetInt(Value_Name, -1));
  auto& platform = world().platform();
  if (Value == -1) {
    if (Dropdown) DropdownChoice::Select(*Dropdown, platform.QualityLevel(), "Settings_Quality", log());
  } else if (Dropdown) {
    // A stored level beyond the options applies the nearest option's level; Value keeps what is stored.
    const int level = DropdownChoice::Select(*Dropdown, Value, "Settings_Quality", log());
    platform.SetQualityLevel(level < 0 ? Value : level);
  } else {
    platform.SetQualityLevel(Value);
  }
  kept_->name = Value_Name;
  KeptSetting<int>::Keep(kept_, &PlayerPrefsSafe::SetInt);
}

void Settings_Quality::SetQuality(int QualityIndex) {
  world().platform().SetQualityLevel(QualityIndex);
  SetValue(QualityIndex);
}

void Settings_Quality::SetValue(int value) {
  Value = value;
  kept_->value = value;
}
