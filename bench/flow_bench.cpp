// How long a scene change takes headless (menu to night, night to menu, with the save written and flushed
// to disk), and what one frame of the menu costs with all of its mood running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/night/StaticReset.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFile.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"

namespace {

constexpr double kFrame = 1.0 / 60;

std::string BenchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / "nightdesk-flow-bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A run of the game in the menu, night 2 stored so that play goes straight to the night.
struct Game {
  Game() : world(1), actions(world) {
    world.platform().SetPersistentDataPath(BenchDataDir());
    world.log().SetKeepLines(false);
    GameBoot::Start(world);
    PlayerPrefsSafe::SetInt("currentNight", 2);
  }
  void Frame() { world.Advance(engine::Seconds(kFrame)); }
  // Zero-length frames until the scene has changed: the load completes at the end of a frame.
  void SettleInto(const std::string& scene) {
    for (int i = 0; i < 4 && world.scenes().ActiveSceneName() != scene; ++i)
      world.Advance(engine::Duration{0});
  }
  engine::World world;
  PlayerActions actions;
};

// Every iteration times `timed` alone: a fresh game brought to where it starts by `ready`, and the game
// dropped after it (both untimed).
template <class Ready, class Timed>
void OnAFreshGame(benchmark::State& state, Ready ready, Timed timed) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    ready(*game);
    state.ResumeTiming();
    timed(*game);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

// The change itself, as the closing animation lets it happen: the menu's unloading (its save controller
// writes the file), then night 2 built, awakened and started.
void BM_MenuToNight(benchmark::State& state) {
  OnAFreshGame(
      state, [](Game& game) { game.Frame(); },
      [](Game& game) {
        game.world.scenes().LoadNow("Night2");
        benchmark::DoNotOptimize(game.world.scenes().Active());
      });
}
BENCHMARK(BM_MenuToNight)->Unit(benchmark::kMillisecond);

// The whole way from the play button to the night at 60 fps: the glitch, the closing animation's frames
// of the menu, and the change. Most of it is a second of menu frames.
void BM_PlayThroughTheTransition(benchmark::State& state) {
  OnAFreshGame(
      state, [](Game& game) { game.Frame(); },
      [](Game& game) {
        game.actions.Play();
        while (game.world.scenes().ActiveSceneName() != "Night2") game.Frame();
      });
}
BENCHMARK(BM_PlayThroughTheTransition)->Unit(benchmark::kMillisecond);

// The menu button of the night's pause screen: a save, the load, the static reset, then the night's
// unloading (a second save) and the menu built and started.
void BM_NightToMenu(benchmark::State& state) {
  OnAFreshGame(
      state,
      [](Game& game) {
        game.world.scenes().LoadNow("Night2");
        game.Frame();
        game.actions.Pause();
      },
      [](Game& game) {
        game.actions.Menu();
        game.SettleInto("BaseMenu");
        benchmark::DoNotOptimize(game.world.scenes().Active());
      });
}
BENCHMARK(BM_NightToMenu)->Unit(benchmark::kMillisecond);

// One trip from the menu to night 2 and back by the pause screen's menu button, after as many trips made
// before it as the argument says: what a trip costs, and what the reset hub holds, must not grow with the
// nights played since the game started. The saves are not flushed to disk here, whose time would drown
// the rest.
void BM_TripAfterManyTrips(benchmark::State& state) {
  Core::SaveFile::SetFlushToDisk(false);
  Game game;
  const auto trip = [&game] {
    game.world.scenes().LoadNow("Night2");
    game.Frame();
    game.actions.Pause();
    game.actions.Menu();
    game.SettleInto("BaseMenu");
  };
  for (std::int64_t i = 0; i < state.range(0); ++i) trip();
  for (auto _ : state) trip();
  state.counters["hub_callbacks"] = static_cast<double>(StaticReset::OnReset().Size());
  Core::SaveFile::SetFlushToDisk(true);
}
BENCHMARK(BM_TripAfterManyTrips)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

// One 60 fps frame of the menu with everything running: the portrait's flashes, the music, the voice
// line, the supply countdown on the heartbeat, and a glitch sequence started every second.
void BM_MenuFrame(benchmark::State& state) {
  Game game;
  game.actions.Supplies();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) game.actions.StartOver();
    game.Frame();
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
