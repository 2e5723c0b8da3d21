// One thing a player does, by name: "monitor", "camera 3", "lamp", ...; parsed from and written as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerAction {
  // The night's actions, then the menu's.
  enum class Kind {
    Monitor,
    Armchair,
    Camera,
    Generator,
    Lamp,
    Dog,
    Call,
    Buy,
    Continue,
    Lucky,
    Reload,
    Menu,
    Pause,
    Resume,
    Play,
    Skip,
    Settings,
    StartOver,
    Extras,
  };

  Kind kind = Kind::Monitor;
  int camera = 0;  // for Camera only

  // "camera 3", "start over", ...: the control name in SceneControls and the text form.
  std::string Name() const;
  // The control an action works: its name without the camera number.
  std::string ControlName() const;
  // Accepts the text form, with any spacing and case; null for anything else (or a camera below 1).
  static std::optional<PlayerAction> Parse(std::string_view text);
  // Every action's text form ("camera N" for the cameras).
  static std::vector<std::string> Names();
};
