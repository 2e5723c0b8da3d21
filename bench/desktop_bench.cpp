// The desktop frontend's costs with SDL's software renderer at 1280 x 720: a frame of the office, the
// monitor and the menu at the highest and lowest quality, start-up to the first frame, peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/FrameRenderer.h"
#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/SoundBank.h"
#include "frontends/desktop/play/GameScenes.h"
#include "frontends/sound/SoundSynth.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/ClipCues.h"

namespace {

constexpr int kLow = 0;
const int kHigh = desktop::QualityLevels::Highest();

std::string BenchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / "nightdesk-desktop-bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The process's peak resident memory so far, in megabytes (VmHWM on Linux).
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(256, '\n');
  }
  return 0;
}

struct Game {
  explicit Game(const std::string& scene) : world(5), actions(world) {
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(BenchDataDir());
    world.platform().SetQualityNames(desktop::QualityLevels::Names());
    desktop::RegisterGameScenes(world.scenes());
    if (!scene.empty() && world.scenes().IsRegistered(scene)) world.scenes().LoadNow(scene);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  engine::World world;
  PlayerActions actions;
};

enum class View { Office, Monitor, Menu };

void Frame(benchmark::State& state, View view, int quality) {
  const std::string scene = view == View::Menu ? "BaseMenu" : "Night1";
  Game game(scene);
  if (game.world.scenes().ActiveSceneName() != scene) {
    state.SkipWithError("the scene is not there yet");
    return;
  }
  game.Wait(0.5);
  if (view == View::Monitor) {
    game.actions.Monitor();
    game.Wait(2.0);
    game.actions.Camera(3);
    game.Wait(0.5);
  }
  desktop::FrameRenderer frame;
  desktop::FrameOptions options;
  options.quality = quality;
  frame.Render(game.world, options);  // fonts, rooms and sprites are made once, at the first frame
  for (auto _ : state) {
    state.PauseTiming();
    game.world.AdvanceSeconds(1.0 / 120.0);
    state.ResumeTiming();
    frame.Render(game.world, options);
    benchmark::DoNotOptimize(frame.Output()->pixels);
  }
  state.counters["polygons"] = static_cast<double>(frame.LastPolygonCount());
}

void BM_FrameOfficeHigh(benchmark::State& state) {
  Frame(state, View::Office, kHigh);
}
void BM_FrameOfficeLow(benchmark::State& state) {
  Frame(state, View::Office, kLow);
}
void BM_FrameMonitorHigh(benchmark::State& state) {
  Frame(state, View::Monitor, kHigh);
}
void BM_FrameMonitorLow(benchmark::State& state) {
  Frame(state, View::Monitor, kLow);
}
void BM_FrameMenuHigh(benchmark::State& state) {
  Frame(state, View::Menu, kHigh);
}
void BM_FrameMenuLow(benchmark::State& state) {
  Frame(state, View::Menu, kLow);
}

// From nothing to the first frame on screen: the world, the scenes, the first scene built, the sounds the
// window makes on the spot when they first play (the short ones; music and loops go to a worker thread),
// and the first frame drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<Game>("");
    game->world.scenes().LoadNow(desktop::FirstScene(game->world.scenes()));
    const sound::SoundSynth synth(22050);
    const auto& cues = present::ClipCues::Of(game->world);
    std::size_t samples = 0;
    if (engine::Scene* scene = game->world.scenes().Active())
      for (engine::AudioSource* source : scene->FindComponents<engine::AudioSource>())
        if (source->clip && !source->loop &&
            engine::ToSeconds(source->clip->length) <= desktop::SoundBank::kInstantSeconds) {
          const present::ClipCue cue = cues.Find(source->clip->name);
          samples +=
              synth.Make(cue.kind, cue.variant, engine::ToSeconds(source->clip->length)).samples.size();
        }
    desktop::FrameRenderer frame;
    frame.Render(game->world, {});
    benchmark::DoNotOptimize(samples);
    state.PauseTiming();
    game.reset();  // unloading writes the save: not part of starting
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

}  // namespace

BENCHMARK(BM_FrameOfficeHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfficeLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMonitorHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMonitorLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
