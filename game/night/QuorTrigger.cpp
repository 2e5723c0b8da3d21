// The buy button: a picture flash and a flag that is up only during the button's own threat check.
#include "game/night/QuorTrigger.h"

#include "engine/core/WorldLocal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/StaticReset.h"

namespace {

constexpr float kFlashSeconds = 1;

struct QuorTriggerState {
  bool buyVexlo = false;
  engine::Callback<> clear = engine::Callback<>::Shared([] { QuorTrigger::buyVexlo() = false; });
};

QuorTriggerState& State() {
  return engine::WorldLocal<QuorTriggerState>();
}

}  // namespace

bool& QuorTrigger::buyVexlo() {
  return State().buyVexlo;
}

void QuorTrigger::Start() {
  StaticReset::Register(State().clear);
}

void QuorTrigger::BuyVexlo() {
  buyTween.Complete();
  if (QuorrinIm) buyTween = world().tweens().FlashIn(*QuorrinIm, kFlashSeconds, kFlashSeconds);
  buyVexlo() = true;
  CheckTriggersEnemys::CheckIfRunning();
  buyVexlo() = false;
}
