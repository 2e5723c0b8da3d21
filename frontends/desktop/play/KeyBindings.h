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
  // Key, then what it does.
  static const std::vector<std::pair<std::string, std::string>>& Help();
};

}  // namespace desktop
