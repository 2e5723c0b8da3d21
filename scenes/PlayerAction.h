// One thing a player does: turn to the monitor, choose camera 3, tap the lamp, move a slider, ...
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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
    // The game goes to the background and comes back (a call, the home button): the system's pause.
    Background,
    Foreground,
    Confirm,   // answers yes to the question on screen (starting over)
    Cancel,    // answers no
    HowTo,     // the pause screen's page of how to survive
    Dismiss,   // the tip on screen: got it
    Language,  // "language de": the language with that code
    // Another window comes in front of the game and goes again: the system's focus.
    Unfocus,
    Refocus,
    NextNight,  // the win screen's way on
    Custom,  // the menu's custom night screen
  };

  PlayerAction() = default;
  PlayerAction(Kind k, int cameraNumber = 0) : kind(k), camera(cameraNumber) {}

  Kind kind = Kind::Monitor;
  int camera = 0;  // for Camera only
  // Volume and Toggle: which slider or option ("master", "captions", "left handed"); Language: the
  // language's code ("de").
  std::string option;
  // FrameRate: frames per second; Quality: the level; Volume: the slider's value.
  double value = 0;

  // The control an action works, as the scene lists it: its word, with the slider or option for those
  // ("volume music", "toggle captions"), without a camera number or a value.
  std::string ControlName() const;
  // Whether the action works a settings widget (a dropdown, slider or toggle) rather than a button.
  bool OnWidget() const;
  // The action of a button or tap target that the scene lists under `name` and `index` (SceneControls):
  // the other way from ControlName. Null for a name no action has.
  static std::optional<PlayerAction> OfControl(std::string_view name, int index);
  // Whether the system does it to the game (sends it away and back, puts a window in front of it)
  // rather than the player pressing a control in it: always at hand.
  static bool BySystem(Kind kind);
  // Whether the kind's word is followed by a camera number, a value or an option.
  static bool TakesArgument(Kind kind);
  // Every kind with its word ("start over"), in the order of the enum.
  static std::span<const std::pair<Kind, std::string_view>> Words();
};
