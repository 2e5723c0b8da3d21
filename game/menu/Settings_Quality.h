// The graphics-quality setting: option i of its dropdown is the engine's quality level i.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "game/menu/KeptSetting.h"

namespace engine {
class Dropdown;
}

// The chosen level reaches the store just before each save; -1 means the player never chose one, and
// then the engine's own level is left alone.
class Settings_Quality : public engine::Component {
 public:
  engine::Dropdown* Dropdown = nullptr;
  std::string Value_Name;

  Settings_Quality();

  void Activate();
  // The dropdown's change event.
  void SetQuality(int QualityIndex);

 private:
  void SetValue(int value);

  int Value = -1;
  std::shared_ptr<KeptSetting<int>> kept_;
};
