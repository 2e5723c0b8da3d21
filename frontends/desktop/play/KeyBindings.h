// Keyboard shortcuts for every player action, and the lines of the help overlay that lists them.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "scenes/PlayerActions.h"
#include "scenes/present/Frame.h"
#include "scenes/present/TapInput.h"

namespace desktop {

class KeyBindings {
 public:
  // True when the key did something. Keys only press what a tap could reach, through the same controls;
  // the widget keys (Tab, arrows, Enter) work on `shown`, the frame the player sees.
  static bool Handle(const SDL_Keysym& key, PlayerActions& actions, present::TapInput& input,
                     const present::Frame& shown);
  // The help's rows as locale terms: "Keys/<Row>" names the key, "Keys/<Row>/Does" what it does. The
  // camera row's key takes the night's number of cameras as "Count".
  static const std::vector<std::string>& Help();
  static constexpr const char* kCameraRow = "Keys/Cameras";
};

}  // namespace desktop
