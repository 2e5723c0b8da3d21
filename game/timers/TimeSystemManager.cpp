// The countdowns' one-second heartbeat, the last-save time stamp and the time the game spent closed.
#include "game/timers/TimeSystemManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/WorldLocal.h"
#include "engine/services/Log.h"
#include "engine/services/WallClock.h"
#include "game/save/JSONController.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"

namespace {

constexpr const char* kLastSession = "LastSessionTimeSystem";

struct TimeSystemManagerState {
  TimeSystemManager::del Timers;
  engine::Duration offline_time{};
  engine::Callback<> stamp;     // made and added by the first manager start
  engine::Callback<> timeGame;  // made once, added at every beat start
};

TimeSystemManagerState& State() {
  return engine::WorldLocal<TimeSystemManagerState>();
}

}  // namespace

TimeSystemManager::del& TimeSystemManager::Timers() {
  return State().Timers;
}

engine::Duration& TimeSystemManager::offline_time() {
  return State().offline_time;
}

void TimeSystemManager::Start() {
  AddLastSaveStamp();
  StartCoroutine(Timer());
}

void TimeSystemManager::TimeGame() {}

// One stamp for the whole run: a stamp added at every manager start would store the same time once more
// at every save for each scene ever visited.
void TimeSystemManager::AddLastSaveStamp() {
  auto& stamp = State().stamp;
  if (!stamp.Empty()) return;
  stamp = engine::Callback<>::Shared([] {
    PlayerPrefsSafe::SetString(kLastSession, engine::World::Current().wallClock().NowUtc().ToText());
  });
  Core::JSONController::OnQuiteSave().Add(stamp);
}

engine::Routine TimeSystemManager::Timer() {
  auto& state = State();
  if (state.timeGame.Empty()) state.timeGame = engine::Callback<>::Shared(&TimeSystemManager::TimeGame);
  Timers().Add(state.timeGame);
  const engine::WaitForSeconds second{1.0f};
  for (;;) {
    co_await second;
    Timers().Invoke();
  }
}

void TimeSystemManager::GetOfflineTime() {
  if (!Core::JsonSafe::HasKey(PlayerPrefsSafe::StringHash(kLastSession))) return;
  auto& world = engine::World::Current();
  const std::string text = PlayerPrefsSafe::GetString(kLastSession);
  const auto lastSave = engine::DateTime::Parse(text);
  if (!lastSave) {
    world.log().Info(fmt::format(
        "TimeSystemManager: the last-save time \"{}\" is not a date-time; no offline time", text));
    return;
  }
  const engine::Duration closed = world.wallClock().NowUtc() - *lastSave;
  if (closed < engine::Duration{0}) {
    world.log().Info("TimeSystemManager: the last save lies in the future; no offline time");
    offline_time() = engine::Duration{0};
    return;
  }
  offline_time() = closed;
}
