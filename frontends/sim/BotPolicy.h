// How a bot plays: after each look, what it does next.
#pragma once

#include <vector>

#include "frontends/sim/BotView.h"
#include "scenes/PlayerAction.h"

// The actions to take, in order; the bot starts them one reaction time after the look (or, for the next
// step of a routine it is going through, at a hand's pace) and presses one after another at a hand's
// pace, then looks again.
struct BotPlan {
  std::vector<PlayerAction> actions;
  // A step of a routine (the next camera of a sweep, a glance round): nothing new was seen that the
  // bot must first take in, so it needs no reaction time.
  bool routine = false;
};

class BotPolicy {
 public:
  virtual ~BotPolicy() = default;
  // `now`: seconds of game time. Called at every look the bot takes while no earlier plan is under way,
  // except while a kill, win or pause screen is up (the bot itself handles those).
  virtual BotPlan Decide(const BotView& view, double now) = 0;
};
