// The GL renderer's costs on the game's own frames at 1280 x 720, made by the presenters: a frame of the
// office, the monitor and the menu at the highest and lowest quality. Time is one frame from the first
// GL call to the finished picture (glFinish: what a swap waits for); the CPU column is the submitting
// thread's share. On llvmpipe the driver's rasterizing threads do most of the work, not our code.
// Counters: draw calls, bytes uploaded and texture bytes uploaded in a steady frame.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/Renderer.h"
#include "frontends/render/headless/HeadlessGl.h"
#include "frontends/render/headless/OffscreenTarget.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"

namespace {

// One context for the whole run, on the thread that runs the benchmarks.
render::HeadlessGl* Context() {
  static std::string error;
  static const std::unique_ptr<render::HeadlessGl> gl = render::HeadlessGl::Open(error);
  return gl.get();
}

enum class View { Office, Monitor, Menu };

struct Game {
  explicit Game(View view) : world(5), actions(world), presenter(world) {
    const auto dir = std::filesystem::temp_directory_path() / "nightdesk-render-bench";
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow(view == View::Menu ? "BaseMenu" : "Night1");
    Wait(view == View::Menu ? 2.0 : 0.5);
    if (view != View::Monitor) return;
    actions.Monitor();
    Wait(2.0);
    actions.Camera(3);
    Wait(0.5);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  engine::World world;
  PlayerActions actions;
  present::FramePresenter presenter;
  present::Frame frame;
};

void Frame(benchmark::State& state, View view, int quality) {
  if (!Context()) {
    state.SkipWithError("no headless GL context");
    return;
  }
  std::string error;
  auto renderer = render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  render::OffscreenTarget target;
  Game game(view);
  const auto present = [&] {
    game.world.AdvanceSeconds(1.0 / 60.0);
    game.presenter.Present(game.frame);
    game.frame.quality = quality;
  };
  // The first frames paint the pictures and grow the buffers; the steady state is what counts.
  for (int i = 0; i < 3; ++i) {
    present();
    renderer->Draw(game.frame, target.Of());
  }
  glFinish();
  for (auto _ : state) {
    state.PauseTiming();
    present();
    state.ResumeTiming();
    renderer->Draw(game.frame, target.Of());
    glFinish();
  }
  state.counters["draw_calls"] = renderer->Stats().drawCalls;
  state.counters["bytes_uploaded"] = static_cast<double>(renderer->Stats().bytesUploaded);
  state.counters["texture_bytes"] = static_cast<double>(renderer->Stats().textureBytesUploaded);
}

constexpr int kLow = 0, kHigh = 2;

void BM_GlFrameOfficeHigh(benchmark::State& state) {
  Frame(state, View::Office, kHigh);
}
void BM_GlFrameOfficeLow(benchmark::State& state) {
  Frame(state, View::Office, kLow);
}
void BM_GlFrameMonitorHigh(benchmark::State& state) {
  Frame(state, View::Monitor, kHigh);
}
void BM_GlFrameMonitorLow(benchmark::State& state) {
  Frame(state, View::Monitor, kLow);
}
void BM_GlFrameMenuHigh(benchmark::State& state) {
  Frame(state, View::Menu, kHigh);
}
void BM_GlFrameMenuLow(benchmark::State& state) {
  Frame(state, View::Menu, kLow);
}

}  // namespace

BENCHMARK(BM_GlFrameOfficeHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrameOfficeLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrameMonitorHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrameMonitorLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrameMenuHigh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrameMenuLow)->Unit(benchmark::kMillisecond);
