// The text form of a player action, as scripts, traces and replays write it: "camera 3", "start over".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/PlayerAction.h"

class PlayerActionText {
 public:
  // "camera 3", "start over", "volume music 0.5", ...
  static std::string Name(const PlayerAction& action);
  // Accepts the text form, with any spacing and case; null for anything else. When the words name an
  // action but its number is not one it takes, `why` (if given) says what the number must be.
  static std::optional<PlayerAction> Parse(std::string_view text, std::string* why = nullptr);
  // Every action's text form ("camera N" for the cameras; an example value for the settings).
  static std::vector<std::string> Names();
};
