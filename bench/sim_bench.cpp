// The headless tools in one process: a whole night 5 through the run tool's loop, at 60 and 144 frames a
// second and in half-second steps, for comparison with the same night as a process (`nightdesk run`)
// and with the bare world of night_bench.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "frontends/sim/HeadlessRun.h"

namespace {

// 359 ticks of night 5's clock, and a little after the win.
constexpr double kNightSeconds = 359 * 1.65 + 1;

std::string BenchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / "nightdesk-sim-bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

// An idle night 5 to the end of the clock's time (the kill screen stays up after the kill), as
// `nightdesk run --scene Night5 --until 593.35` plays it; args: frames a second, or a step in ms.
void BM_RunNight5(benchmark::State& state) {
  RunOptions options;
  options.scene = "Night5";
  options.until = kNightSeconds;
  options.dataDir = BenchDataDir();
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

}  // namespace
