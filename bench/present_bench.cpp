// What building the frame model costs per frame at the night's busiest moments, with the heap allocations
// counted by this binary's own operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/night/KillerManager.h"
#include "scenes/NightConfig.h"
#include "scenes/NightScene.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Out of line, so the compiler never pairs a malloc() it sees with a delete, or a new with a free().
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

std::string BenchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / "nightdesk-present-bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

enum class Moment { Office, Monitor, Lunge };

// Night 5 at its busiest for the eye: every visitor in the office with the lamp lit and captions on, at
// the monitor on a camera with figures in the picture, or the office full as Quorrin lunges at the player.
struct BusyNight {
  explicit BusyNight(Moment moment) : world(5), actions(world) {
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(BenchDataDir());
    NightScene::Register(world.scenes());
    NightConfig config = *LoadNightConfig(world.platform().GameDataPath(), "Night5").config;
    for (const auto& entry : NightConfig::Enemies()) {
      EnemyConfig& e = config.*entry.config;
      e.MinSpawningTime = e.MaxSpawningTime = 3000;
    }
    world.scenes().Register("Busy", [config](engine::Scene& scene) { NightScene::Build(scene, config); });
    world.scenes().LoadNow("Busy");
    engine::WorldLocal<present::PlayerOptions>().captions = true;
    Wait(1.2);
    if (moment != Moment::Monitor) {
      for (const char* who :
           {"Dominik@0", "John@0", "FatBrutan@0", "ThinBrutan@0", "ImportantBrutan@0", "Quorrin@0"})
        Scene().Find(who)->SetActive(true);
      Scene().Find("John@0")->transform().SetLocalScale({0.16f, 1, 1});
      engine::Transform& dominik = Scene().Find("Dominik@0")->transform();
      dominik.SetPosition({dominik.position().x, -0.243f, dominik.position().z});  // risen behind the desk
      actions.Lamp();
      actions.Dog();
      if (moment == Moment::Lunge) KillerManager::singleton()->Kill(Enemies::Enemy::Quorrin);
    } else {
      Scene().Find("Varnok@3")->SetActive(true);
      Scene().Find("FatBrutan@3")->SetActive(true);
      actions.Monitor();
      Wait(1.0);
      actions.Camera(3);
    }
    Wait(0.1);
  }
  engine::Scene& Scene() { return *world.scenes().Active(); }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  engine::World world;
  PlayerActions actions;
};

template <class Build>
void Frames(benchmark::State& state, Build build) {
  build();  // the first frame grows the lists and binds
  const std::uint64_t before = allocations.load();
  for (auto _ : state) build();
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void Presented(benchmark::State& state, Moment moment) {
  BusyNight night(moment);
  present::FramePresenter presenter(night.world);
  present::Frame frame;
  Frames(state, [&] {
    presenter.Present(frame);
    benchmark::DoNotOptimize(frame.widgets.data());
  });
  state.counters["widgets"] = static_cast<double>(frame.widgets.size());
  state.counters["shapes"] = static_cast<double>(frame.shapes.size());
  state.counters["figures"] = static_cast<double>(frame.figures.size());
}

void BM_BusiestNightFrame(benchmark::State& state) {
  Presented(state, Moment::Office);
}
// The frames of a kill's lunge, held at its first moment: the game's time stands still while it is measured.
void BM_KillLungeFrame(benchmark::State& state) {
  Presented(state, Moment::Lunge);
}
void BM_MonitorFrame(benchmark::State& state) {
  Presented(state, Moment::Monitor);
}

}  // namespace

BENCHMARK(BM_BusiestNightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillLungeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonitorFrame)->Unit(benchmark::kMicrosecond);
