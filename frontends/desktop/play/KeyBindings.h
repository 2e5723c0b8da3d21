// Keyboard shortcuts for every player action, and the lines of the help overlay that lists them.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "frontends/desktop/UiInput.h"
#include "frontends/desktop/UiLayout.h"
#include "scenes/PlayerActions.h"

namespace desktop {

class KeyBindings {
 public:
  // True when the key did something. Keys only press what a tap could reach, through the same controls.
  static bool Handle(const SDL_Keysym& key, PlayerActions& actions, UiInput& input, const UiLayout& layout);
  // Key, then what it does.
  static const std::vector<std::pair<std::string, std::string>>& Help();
};

}  // namespace desktop
