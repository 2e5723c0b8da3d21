// How fast a whole night 5 runs headless, idle and with the scripted player: wall time per night and
// simulated seconds per wall second, for frames of 1/60 s and for half-second steps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchNight.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/sim/BotPlayer.h"
#include "frontends/sim/FrameEyes.h"
#include "scenes/NightScene.h"

namespace {

struct NightRun {
  explicit NightRun(std::uint64_t seed) : world(seed) {
    world.platform().SetPersistentDataPath(BenchDataDir("nightdesk-bench"));
    world.log().SetKeepLines(false);
    NightScene::Register(world.scenes());
  }
  engine::World world;
};

// Plays night 5 to its end in advances of `step` seconds; returns the simulated seconds. Only the play
// is timed: making the world, building the scene and the save its unloading writes are measured apart.
double RunNight(benchmark::State& state, bool scripted, double step, std::uint64_t seed) {
  state.PauseTiming();
  auto run = std::make_unique<NightRun>(seed);
  run->world.scenes().LoadNow("Night5");
  state.ResumeTiming();
  if (scripted) {
    BotPlayer::Settings settings;
    settings.continues = BotPlayer::Continues::Continue;
    BotPlayer::Attach(run->world, settings);
  }
  const engine::Duration end = engine::Seconds(kNight5Seconds);
  const engine::Duration frame = engine::Seconds(step);
  while (run->world.RealTime() < end) run->world.Advance(std::min(frame, end - run->world.RealTime()));
  benchmark::DoNotOptimize(run->world.FrameCount());
  const double simulated = engine::ToSeconds(run->world.RealTime());
  state.PauseTiming();
  run.reset();
  state.ResumeTiming();
  return simulated;
}

// `simulated` is the total over all iterations: the rate divides it by the total time.
void Report(benchmark::State& state, double simulated) {
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["nights_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Night5(benchmark::State& state) {
  const bool scripted = state.range(0) != 0;
  const double step = state.range(1) == 0 ? 1.0 / 60 : state.range(1) / 1000.0;
  double simulated = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) simulated += RunNight(state, scripted, step, seed++ % 8 + 1);
  Report(state, simulated);
  state.SetLabel(std::string(scripted ? "scripted" : "idle") +
                 (state.range(1) == 0 ? ", 60 fps" : ", steps"));
}
BENCHMARK(BM_Night5)
    ->ArgNames({"scripted", "step_ms"})
    ->Args({0, 0})
    ->Args({0, 500})
    ->Args({0, 600000})
    ->Args({1, 0})
    ->Args({1, 500})
    ->Unit(benchmark::kMillisecond);

// The parts of a night that are not play: building the scene (reading nights.json and the save file),
// and unloading it with the world (which writes the save file, flushed to disk).
void BM_BuildNight5(benchmark::State& state) {
  for (auto _ : state) {
    auto run = std::make_unique<NightRun>(1);
    run->world.scenes().LoadNow("Night5");
    benchmark::DoNotOptimize(run->world.scenes().Active());
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildNight5)->Unit(benchmark::kMicrosecond);

void BM_UnloadNight5(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<NightRun>(1);
    run->world.scenes().LoadNow("Night5");
    state.ResumeTiming();
    run.reset();
  }
}
BENCHMARK(BM_UnloadNight5)->Unit(benchmark::kMicrosecond);

// One look of the scripted player at the screen.
void BM_ObserveNight5(benchmark::State& state) {
  NightRun run(1);
  run.world.scenes().LoadNow("Night5");
  FrameEyes eyes(run.world);
  BotView view;
  for (auto _ : state) {
    eyes.Look(view);
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_ObserveNight5)->Unit(benchmark::kMicrosecond);

}  // namespace
