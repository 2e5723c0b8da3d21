// The actions whose controls a player could press now, by their text names, for tests of what is in reach.
#pragma once

#include <string>
#include <vector>

#include "frontends/sim/PlayerActionText.h"
#include "scenes/PlayerActions.h"

// What the system does (background, foreground, unfocus, refocus) is always at hand and is left out; cameras are asked for
// as camera 1.
inline std::vector<std::string> InReach(const PlayerActions& actions) {
  std::vector<std::string> names;
  for (std::string name : PlayerActionText::Names()) {
    if (name == "camera N") name = "camera 1";
    const PlayerAction action = *PlayerActionText::Parse(name);
    if (PlayerAction::BySystem(action.kind)) continue;
    if (actions.CanPerform(action)) names.push_back(name);
  }
  return names;
}
