// A second one-second heartbeat with a subscriber list of its own.
#include "game/timers/SecondsTimers.h"

#include "engine/core/WorldLocal.h"

namespace {

struct SecondsTimersState {
  SecondsTimers::del Timers;
  engine::Callback<> timeGame;  // made once, added at every beat start
};

SecondsTimersState& State() {
  return engine::WorldLocal<SecondsTimersState>();
}

}  // namespace

SecondsTimers::del& SecondsTimers::Timers() {
  return State().Timers;
}

void SecondsTimers::Start() {
  StartCoroutine(Timer());
}

void SecondsTimers::TimeGame() {}

engine::Routine SecondsTimers::Timer() {
  auto& state = State();
  if (state.timeGame.Empty()) state.timeGame = engine::Callback<>::Shared(&SecondsTimers::TimeGame);
  Timers().Add(state.timeGame);
  const engine::WaitForSeconds second{1.0f};
  for (;;) {
    co_await second;
    Timers().Invoke();
  }
}
