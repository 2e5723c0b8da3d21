// Reads the offline time at the first scene of a run and clears it once countdowns have used it.
#include "game/timers/ProcessStart.h"

#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "game/timers/TimeSystem.h"
#include "game/timers/TimeSystemManager.h"

namespace {

struct ProcessStartState {
  bool offlineTimeRead = false;
};

ProcessStartState& State() {
  return engine::WorldLocal<ProcessStartState>();
}

}  // namespace

bool ProcessStart::OfflineTimeRead() {
  return State().offlineTimeRead;
}

void ProcessStart::Awake() {
  if (State().offlineTimeRead) return;
  State().offlineTimeRead = true;
  TimeSystemManager::GetOfflineTime();
}

void ProcessStart::Start() {
  if (gameObject().scene().FindComponent<TimeSystem>())
    TimeSystemManager::offline_time() = engine::Duration{0};
}
