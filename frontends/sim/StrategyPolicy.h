// Plays one simple strategy: keeps its state and its beat, and sees only enough to do so.
#pragma once

#include "frontends/sim/BotPolicy.h"
#include "frontends/sim/Strategy.h"

class StrategyPolicy : public BotPolicy {
 public:
  explicit StrategyPolicy(const Strategy& strategy) : strategy_(strategy) {}

  BotPlan Decide(const BotView& view, double now) override;

 private:
  const Strategy& strategy_;
  // The beat starts as soon as the state is set, and keeps its period from there.
  double lastBeat_ = -1e9;
};
