// The frame-rate setting: option i of its dropdown is 30 x (i + 1) frames per second, read from the caption.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "game/menu/KeptSetting.h"

namespace engine {
class Dropdown;
}

// The chosen rate reaches the store just before each save, through a pre-save callback.
class Settings_FPS : public engine::Component {
 public:
  engine::Dropdown* Dropdown = nullptr;
  std::string Value_Name;

  Settings_FPS();

  // Applies the remembered rate (default 60); from now on each save stores this setting's rate.
  void Activate();
  // The dropdown's change event. A caption that is not a number keeps the current rate.
  void SetFPS();

 private:
  // The caption read as a rate; nothing (with a log line) when it is not a positive whole number.
  std::optional<int> CaptionRate();
  void SetValue(int value);

  int Value = 0;
  std::shared_ptr<KeptSetting<int>> kept_;
};
