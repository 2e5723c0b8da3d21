// A player's timed actions written as text: "monitor, wait 2, camera 3, wait 10.5, armchair".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/PlayerAction.h"

struct TimedAction {
  double at = 0;  // seconds of the world's unscaled clock
  PlayerAction action;
};

// Items are separated by commas or new lines; "wait S" moves the time of the next items on by S seconds (S >=
// 0); items without a wait between them happen at the same moment, in order. Null, with `error` naming the
// item, for anything that is neither an action nor a wait. `length`, if given, gets the seconds the script
// lasts, its trailing waits included ("monitor, wait 2" lasts 2 s).
std::optional<std::vector<TimedAction>> ParseActionScript(std::string_view text, std::string& error,
                                                          double* length = nullptr);
