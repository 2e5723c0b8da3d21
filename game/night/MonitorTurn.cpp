// Turning the view between the armchair and the monitor; the flag changes at once, the view follows.
#include "game/night/MonitorTurn.h"

#include "engine/core/WorldLocal.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/StaticReset.h"

namespace {

struct MonitorTurnState {
  bool monitorActive = false;
  engine::Callback<> clearMonitorActive =
      engine::Callback<>::Shared([] { MonitorTurn::MonitorActive() = false; });
};

MonitorTurnState& State() {
  return engine::WorldLocal<MonitorTurnState>();
}

}  // namespace

bool& MonitorTurn::MonitorActive() {
  return State().monitorActive;
}

void MonitorTurn::ToMonitor() {
  if (CameraTo) TurnTowards(*CameraTo);
  TurnState();
  StaticReset::Register(State().clearMonitorActive);
}

void MonitorTurn::ToArmchair() {
  CameraSwitch::SwitchCamera().Invoke(0);
  if (CameraFrom) TurnTowards(*CameraFrom);
  TurnState();
}

void MonitorTurn::TurnState() {
  MonitorActive() = !MonitorActive();
  CheckTriggersEnemys::CheckIfRunning();
}

void MonitorTurn::TurnTowards(const engine::Transform& pose) {
  if (!Camera) return;
  // Both start together; an earlier turn still animating keeps acting on the view until it ends.
  auto& tweens = world().tweens();
  tweens.Move(*Camera, pose.position(), time);
  tweens.Rotate(*Camera, pose.rotation(), time);
}
