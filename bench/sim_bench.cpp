// The headless tools in one process: a whole night 5 through the run tool's loop, at 60 and 144 frames a
// second and in half-second steps, for comparison with the same night as a process (`nightdesk run`)
// and with the bare world of night_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchNight.h"
#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"

namespace {

// An idle night 5 to the end of the clock's time (the kill screen stays up after the kill), as
// `nightdesk run --scene Night5 --until 467.7` plays it; args: frames a second, or a step in ms.
void BM_RunNight5(benchmark::State& state) {
  RunOptions options;
  options.scene = "Night5";
  options.until = kNight5Seconds;
  // No save folder of its own: a throwaway one, as `nightdesk run` takes.
  if (state.range(0) > 0) options.fps = static_cast<double>(state.range(0));
  if (state.range(1) > 0) options.step = static_cast<double>(state.range(1)) / 1000.0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    options.seed = seed++ % 8 + 1;
    benchmark::DoNotOptimize(HeadlessRun::Run(options).lines.size());
  }
  state.counters["nights_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RunNight5)
    ->ArgNames({"fps", "step_ms"})
    ->Args({60, 0})
    ->Args({144, 0})
    ->Args({0, 500})
    ->Unit(benchmark::kMillisecond);

// One night 5 of the careful bot at a human reaction, as `nightdesk sim` plays each of its nights: the
// bot's looks, the frame model it sees them in, and its night to the win or the kill.
void BM_BotNight5(benchmark::State& state) {
  RunOptions options;
  options.scene = "Night5";
  options.keepLines = false;
  BotChoice bot;
  bot.skill = *BotSkill::Named("quick");
  options.player = [bot](engine::World& world) { return bot.Attach(world); };
  std::uint64_t seed = 1;
  for (auto _ : state) {
    options.seed = seed++ % 8 + 1;
    benchmark::DoNotOptimize(HeadlessRun::Run(options).endTime);
  }
  state.counters["nights_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BotNight5)->Unit(benchmark::kMillisecond);

}  // namespace
