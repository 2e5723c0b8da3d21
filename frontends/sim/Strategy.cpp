// The table of simple strategies.
#include "frontends/sim/Strategy.h"

namespace {

using Beat = Strategy::Beat;
using C = BotPlayer::Continues;

// Values follow the order of Strategy's fields: name, summary, atMonitor, lampLit,
// generatorRunning, camera, beat, every, continues. Reordering the fields would silently swap the
// three flags. Camera 0 in "flip-cameras" leaves the choice to its beat.
constexpr Strategy kStrategies[] = {
    {"one-camera", "sits at the monitor on camera 1", true, false, true, 1, Beat::None, 0, C::Never},
    {"lamp-only", "keeps the lamp lit and stays in the armchair", false, true, true, 0, Beat::None, 0,
     C::Never},
    {"quiet-lit", "the generator off, the lamp on, in the armchair", false, true, false, 0, Beat::None, 0,
     C::Never},
    {"flip-cameras", "at the monitor, the next camera every 2 s", true, false, true, 0, Beat::NextCamera, 2,
     C::Never},
    {"press-devices", "the generator off, the lamp on, call, dog and buy every 3 s without looking", false,
     true, false, 0, Beat::Devices, 3, C::Never},
    {"idle-continue", "does nothing and takes every continue", false, false, true, 0, Beat::None, 0,
     C::Continue},
    {"idle-luck", "does nothing and tries its luck before every continue", false, false, true, 0, Beat::None,
     0, C::LuckFirst},
};

}  // namespace

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// for the whole program and nobody frees it.
const Strategy* Strategy::Named(std::string_view name) {
  for (const Strategy& strategy : kStrategies) {
    if (strategy.name == name) return &strategy;
  }
  return nullptr;
}

std::span<const Strategy> Strategy::All() {
  return kStrategies;
}
