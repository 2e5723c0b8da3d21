// Puts the office and the monitor the way the strategy keeps them, then keeps its beat.
#include "frontends/sim/StrategyPolicy.h"

namespace {

using K = PlayerAction::Kind;

}  // namespace

BotPlan StrategyPolicy::Decide(const BotView& view, double now) {
  const Strategy& s = strategy_;
  // The office's devices are in reach from the armchair only: they are set first.
  const bool lampWrong = view.lampLit != s.lampLit;
  const bool generatorWrong = view.generatorRunning != s.generatorRunning;
  if (view.atMonitor && (!s.atMonitor || lampWrong || generatorWrong)) return {{K::Armchair}};
  BotPlan plan;
  if (!view.atMonitor) {
    if (lampWrong) plan.actions.push_back(K::Lamp);
    if (generatorWrong) plan.actions.push_back(K::Generator);
    if (s.atMonitor) plan.actions.push_back(K::Monitor);
    if (!plan.actions.empty()) return plan;
  }
  if (view.atMonitor && s.camera != 0 && view.feed == 0) return {{PlayerAction{K::Camera, s.camera}}};
  // A nanosecond's slack: looks fall on whole nanoseconds, the beat's seconds are a double.
  if (s.beat == Strategy::Beat::None || now - lastBeat_ + 1e-9 < s.every) return plan;
  // The beat keeps its phase, unless it fell a whole beat behind (a kill screen stood in the way).
  lastBeat_ = now - lastBeat_ < 2 * s.every ? lastBeat_ + s.every : now;
  if (s.beat == Strategy::Beat::NextCamera && view.cameras > 0)
    plan.actions.push_back(PlayerAction{K::Camera, view.feed % view.cameras + 1});
  if (s.beat == Strategy::Beat::Devices) {
    // The buy button last: its flag holds only for its own threat check.
    for (K device : {K::Call, K::Dog, K::Buy}) plan.actions.push_back(device);
  }
  return plan;
}
