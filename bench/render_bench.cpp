// The GL renderer's costs on the game's own frames at 1280 x 720, made by the presenters: a frame of the
// office (and of the office with the lamp's shadows), the monitor and the menu at the highest and lowest
// quality. Time is one frame from the first GL call to the finished picture (glFinish: what a swap waits
// for); the CPU column is the submitting thread's share. On llvmpipe the driver's rasterizing threads do
// most of the work, not our code. Counters, per frame once the pictures are painted: draw calls, bytes
// uploaded and texture bytes uploaded.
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

enum class View { Office, LitOffice, Monitor, Menu };

struct Game {
  explicit Game(View view) : world(5), actions(world), presenter(world) {
    const auto dir = std::filesystem::temp_directory_path() / "nightdesk-render-bench";
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow(view == View::Menu ? "BaseMenu" : "Night1");
    Wait(view == View::Menu ? 2.0 : 0.5);
    if (view == View::LitOffice) {
      actions.Lamp();
      Wait(0.5);
    }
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

void GlFrame(benchmark::State& state, View view, int quality) {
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
  double draws = 0, bytes = 0, textureBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    present();
    state.ResumeTiming();
    renderer->Draw(game.frame, target.Of());
    glFinish();
    const render::FrameStats& stats = renderer->Stats();
    draws += stats.drawCalls;
    bytes += static_cast<double>(stats.bytesUploaded);
    textureBytes += static_cast<double>(stats.textureBytesUploaded);
  }
  // Per frame, over every frame measured: the night moves on while it is measured.
  state.counters["draw_calls"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  state.counters["bytes_uploaded"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
  state.counters["texture_bytes"] = benchmark::Counter(textureBytes, benchmark::Counter::kAvgIterations);
}

constexpr int kLow = 0, kHigh = 2;

}  // namespace

BENCHMARK_CAPTURE(GlFrame, OfficeHigh, View::Office, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, OfficeLow, View::Office, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, LitOfficeHigh, View::LitOffice, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorHigh, View::Monitor, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorLow, View::Monitor, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuHigh, View::Menu, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuLow, View::Menu, kLow)->Unit(benchmark::kMillisecond);
