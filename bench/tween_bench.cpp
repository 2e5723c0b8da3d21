// Tween update cost: one world frame with N running tweens, reported as the cost per active tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Seconds;

engine::Scene& LoadEmptyScene(engine::World& world) {
  world.scenes().Register("Bench", [](engine::Scene&) {});
  return *world.scenes().LoadNow("Bench");
}

// Reports the frame time divided by the number of tweens as "per_tween" (shown as a time).
void ReportPerTween(benchmark::State& state, int tweens) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * tweens);
  if (tweens > 0) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * tweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}

// Float tweens with a setter, far from their end: the frame-phase cost of a running tween.
void BM_FloatTweensFrame(benchmark::State& state) {
  engine::World world;
  LoadEmptyScene(world);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    world.tweens().Float(0.0f, 1.0f, 1.0e6f,
                         [&values, i](float v) { values[static_cast<std::size_t>(i)] = v; });
  }
  for (auto _ : state) {
    world.Advance(Seconds(1.0 / 60.0));
    benchmark::DoNotOptimize(values.data());
  }
  ReportPerTween(state, n);
}
BENCHMARK(BM_FloatTweensFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// Position tweens of child objects: the value write goes through the parent chain.
void BM_MoveTweensFrame(benchmark::State& state) {
  engine::World world;
  engine::Scene& scene = LoadEmptyScene(world);
  const int n = static_cast<int>(state.range(0));
  engine::GameObject& root = scene.CreateObject("root");
  for (int i = 0; i < n; ++i) {
    engine::GameObject& child = root.CreateChild("child");
    world.tweens().Move(child.transform(), {1.0f, 2.0f, 3.0f}, 1.0e6f);
  }
  for (auto _ : state) world.Advance(Seconds(1.0 / 60.0));
  ReportPerTween(state, n);
}
BENCHMARK(BM_MoveTweensFrame)->Arg(100)->Arg(1000);

// Paused countdowns (every enemy holds two): they cost only the target check in each frame.
void BM_PausedTweensFrame(benchmark::State& state) {
  engine::World world;
  LoadEmptyScene(world);
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::Tween> held;
  for (int i = 0; i < n; ++i)
    held.push_back(world.tweens().Float(5, 0, 5, [](float) {}).SetAutoKill(false).Pause());
  for (auto _ : state) world.Advance(Seconds(1.0 / 60.0));
  ReportPerTween(state, n);
}
BENCHMARK(BM_PausedTweensFrame)->Arg(100)->Arg(1000);

// Short tweens whose completion starts the next one: the cost of a completion event and a new tween.
void BM_TweenChainCompletions(benchmark::State& state) {
  engine::World world;
  LoadEmptyScene(world);
  const int chains = static_cast<int>(state.range(0));
  std::int64_t completions = 0;
  std::function<void()> next = [&] {
    ++completions;
    world.tweens().Float(0.0f, 1.0f, 0.01f, [](float) {}).OnComplete(next);
  };
  for (int i = 0; i < chains; ++i) world.tweens().Float(0.0f, 1.0f, 0.01f, [](float) {}).OnComplete(next);
  for (auto _ : state) world.Advance(Seconds(1.0 / 60.0));
  state.counters["completions_per_frame"] =
      benchmark::Counter(static_cast<double>(completions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenChainCompletions)->Arg(100);

}  // namespace
