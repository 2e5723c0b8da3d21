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
    Close,  // leaves the settings panel
    Next,   // the extras' pages
    Previous,
    Link,       // the settings' link to the project's page
    Supplies,   // orders the supply drop
    Collect,    // takes the supply drop that has arrived
    FrameRate,  // "fps 60": the frame-rate option with that caption
    Quality,    // "quality 1": quality level 1
    Volume,     // "volume music 0.5": that slider to that value (0 to 1)
    Toggle,     // "toggle captions": flips that on/off option
  };

  PlayerAction() = default;
  PlayerAction(Kind k, int cameraNumber = 0) : kind(k), camera(cameraNumber) {}

  Kind kind = Kind::Monitor;
  int camera = 0;  // for Camera only
  // Volume and Toggle: which slider or option ("master", "captions", "left handed").
  std::string option;
  // FrameRate: frames per second; Quality: the level; Volume: the slider's value.
  double value = 0;

  // "camera 3", "start over", "volume music 0.5", ...: the text form.
  std::string Name() const;
  // The control an action works: its name without the camera number or value ("volume music").
  std::string ControlName() const;
  // Whether the action works a settings widget (a dropdown, slider or toggle) rather than a button.
  bool OnWidget() const;
  // Accepts the text form, with any spacing and case; null for anything else (or a camera below 1).
  static std::optional<PlayerAction> Parse(std::string_view text);
  // Every action's text form ("camera N" for the cameras; an example value for the settings).
  static std::vector<std::string> Names();
};
