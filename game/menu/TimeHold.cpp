// The holds of the current world and the time scales, tween scale and sound pause they come to.
#include "game/menu/TimeHold.h"

#include "engine/core/WorldLocal.h"
#include "engine/services/Platform.h"
#include "engine/tween/Tweens.h"

namespace {

struct Holds {
  bool pause = false;
  bool killScreen = false;
};

bool& Flag(Holds& holds, TimeHold::Reason reason) {
  return reason == TimeHold::Reason::Pause ? holds.pause : holds.killScreen;
}

}  // namespace

void TimeHold::Set(Reason reason, bool held) {
  Holds& holds = engine::WorldLocal<Holds>();
  Flag(holds, reason) = held;
  engine::World& world = engine::World::Current();
  world.SetTimeScale(holds.pause || holds.killScreen ? 0.0f : 1.0f);
  world.tweens().SetTimeScale(holds.pause ? 0.0f : 1.0f);
  world.platform().SetAudioPaused(holds.pause);
}

bool TimeHold::IsHeld(Reason reason) {
  return Flag(engine::WorldLocal<Holds>(), reason);
}
