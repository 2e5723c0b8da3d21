// Speed of the engine core: events and fixed steps through Advance, idle frames, scheduling, routines.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

constexpr int kPending = 100'000;

Scene& EmptyScene(World& world) {
  world.scenes().Register("Bench", [](Scene&) {});
  return *world.scenes().LoadNow("Bench");
}

// 100,000 pending events one millisecond apart; each one, when run, books itself again 100 s later, so
// the queue stays at 100,000. A 10 ms frame runs ten of them.
void BM_AdvanceEventsWith100kPending(benchmark::State& state) {
  World world;
  std::int64_t ran = 0;
  std::function<void()> self;
  self = [&] {
    ++ran;
    world.AfterGameTime(Seconds(100), self);
  };
  for (int i = 1; i <= kPending; ++i) world.AtGameTime(Milliseconds(i), self);
  for (auto _ : state) world.Advance(Milliseconds(10));
  state.SetItemsProcessed(ran);
  state.counters["pending"] = static_cast<double>(world.PendingEventCount());
}
BENCHMARK(BM_AdvanceEventsWith100kPending);

// The same with the events owned by a component, as invocations and routine waits are.
void BM_AdvanceOwnedEventsWith100kPending(benchmark::State& state) {
  World world;
  Scene& scene = EmptyScene(world);
  Component& owner = scene.CreateObject("Owner").AddComponent<Component>();
  std::int64_t ran = 0;
  std::function<void()> self;
  self = [&] {
    ++ran;
    world.AfterGameTime(Seconds(100), self, &owner);
  };
  for (int i = 1; i <= kPending; ++i) world.AtGameTime(Milliseconds(i), self, &owner);
  for (auto _ : state) world.Advance(Milliseconds(10));
  state.SetItemsProcessed(ran);
}
BENCHMARK(BM_AdvanceOwnedEventsWith100kPending);

class Idle : public Component {
 public:
  void Start() override {}
};

class Busy : public Component {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

// One 60 fps frame of a scene of 200 objects, each with one component of type C, started first.
template <class C>
void Frame200Components(benchmark::State& state, const char* name) {
  World world;
  Scene& scene = EmptyScene(world);
  for (int i = 0; i < 200; ++i) scene.CreateObject(name).AddComponent<C>();
  world.Advance(Seconds(1.0 / 60));
  for (auto _ : state) world.Advance(Seconds(1.0 / 60));
}

// Components that do not override Update.
void BM_IdleFrame200Components(benchmark::State& state) {
  Frame200Components<Idle>(state, "Idle");
}
BENCHMARK(BM_IdleFrame200Components);

// The same with every component overriding Update (an empty one), for comparison.
void BM_UpdatingFrame200Components(benchmark::State& state) {
  Frame200Components<Busy>(state, "Busy");
}
BENCHMARK(BM_UpdatingFrame200Components);

// Scheduling one event and cancelling it again, with 100,000 others pending.
void BM_ScheduleAndCancelWith100kPending(benchmark::State& state) {
  World world;
  for (int i = 1; i <= kPending; ++i) world.AtGameTime(Seconds(1000) + Milliseconds(i), [] {});
  std::int64_t n = 0;
  for (auto _ : state) {
    const EventId id = world.AtGameTime(Seconds(500) + Duration{n++}, [] {});
    world.Cancel(id);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScheduleAndCancelWith100kPending);

// Scheduling alone (the queue grows), per event.
void BM_Schedule(benchmark::State& state) {
  auto world = std::make_unique<World>();
  std::int64_t n = 0;
  for (auto _ : state) {
    world->AtGameTime(Seconds(1) + Duration{(n * 7919) % 1'000'000'007}, [] {});
    if (++n % kPending == 0) {
      state.PauseTiming();
      world = std::make_unique<World>();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Schedule);

class Waiter : public Component {
 public:
  std::int64_t* resumes = nullptr;
  void Start() override { StartCoroutine(Loop()); }
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds{0.01f};
      ++*resumes;
    }
  }
};

// 1,000 objects, each with a component of type C that counts into `counter` every 10 ms; 10 ms frames,
// with the counts as the items processed.
template <class C>
void Every10msOn1000(benchmark::State& state, const char* name, std::int64_t* C::*counter) {
  std::int64_t count = 0;
  World world;
  Scene& scene = EmptyScene(world);
  for (int i = 0; i < 1000; ++i) scene.CreateObject(name).AddComponent<C>().*counter = &count;
  world.Advance(Duration{0});
  for (auto _ : state) world.Advance(Milliseconds(10));
  state.SetItemsProcessed(count);
}

// 1,000 routines each waiting 10 ms in a loop: the cost of one routine resume through the scheduler.
void BM_RoutineResumes(benchmark::State& state) {
  Every10msOn1000(state, "W", &Waiter::resumes);
}
BENCHMARK(BM_RoutineResumes);

class Ticker : public Component {
 public:
  std::int64_t* ticks = nullptr;
  void Start() override { InvokeRepeating("Tick", 0.01f, 0.01f, &Ticker::Tick); }
  void Tick() { ++*ticks; }
};

// 1,000 repeating invocations every 10 ms: the cost of one repeat.
void BM_InvokeRepeatingRuns(benchmark::State& state) {
  Every10msOn1000(state, "T", &Ticker::ticks);
}
BENCHMARK(BM_InvokeRepeatingRuns);

class Spinner : public Component {
 public:
  std::int64_t* steps = nullptr;
  void FixedUpdate() override { ++*steps; }
};

// One second of physics steps (50) for a component overriding FixedUpdate, with ten far events
// pending as in a night: the cost of one step between other events.
void BM_FixedSteps(benchmark::State& state) {
  std::int64_t steps = 0;
  World world;
  Scene& scene = EmptyScene(world);
  scene.CreateObject("S").AddComponent<Spinner>().steps = &steps;
  for (int i = 1; i <= 10; ++i) world.AtGameTime(Seconds(1e6 * i), [] {});
  world.Advance(Duration{0});
  for (auto _ : state) world.Advance(Seconds(1));
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_FixedSteps);

}  // namespace
