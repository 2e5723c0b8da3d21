// The GL renderer's costs on the game's own frames at 1280 x 720, made by the presenters: a frame of the
// office (and of the office with the lamp's shadows, and with every visitor of the office in it), the
// monitor and the menu at the highest and lowest quality. Time is one frame from the first GL call to the
// finished picture (glFinish: what a swap waits for); the CPU column is the submitting thread's share. On
// llvmpipe the driver's rasterizing threads do most of the work, not our code. Counters, per frame once the
// pictures are painted: draw calls, bytes uploaded and texture bytes uploaded; and the megabytes the
// renderer's textures and render targets hold after the last frame. The Phone cases draw on a phone's
// canvas of 2560 x 1440 device pixels.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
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

enum class View { Office, LitOffice, Visitors, Monitor, Menu };

struct Game {
  explicit Game(View view) : world(5), actions(world), presenter(world) {
    const auto dir = std::filesystem::temp_directory_path() / "nightdesk-render-bench";
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow(view == View::Menu ? "BaseMenu" : view == View::Visitors ? "Night5" : "Night1");
    Wait(view == View::Menu ? 2.0 : 0.5);
    if (view == View::Visitors) ShowVisitors();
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
  // Everyone who comes into the office, standing where each stands (John grown to his width, Dominik
  // risen), all at once.
  void ShowVisitors() {
    engine::Scene& scene = *world.scenes().Active();
    for (const char* name :
         {"Dominik@0", "John@0", "FatBrutan@0", "ThinBrutan@0", "ImportantBrutan@0", "Quorrin@0"})
      scene.Find(name)->SetActive(true);
    scene.Find("John@0")->transform().SetLocalScale({0.16f, 1, 1});
    engine::Transform& dominik = scene.Find("Dominik@0")->transform();
    dominik.SetPosition({dominik.position().x, -0.243f, dominik.position().z});
  }
  engine::World world;
  PlayerActions actions;
  present::FramePresenter presenter;
  present::Frame frame;
};

void GlFrame(benchmark::State& state, View view, int quality, int width = 1280, int height = 720) {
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
  render::OffscreenTarget target(width, height);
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
  state.counters["texture_MB"] = static_cast<double>(renderer->TextureMemory()) / 1e6;
}

constexpr int kLow = 0, kHigh = 2;

}  // namespace

BENCHMARK_CAPTURE(GlFrame, OfficeHigh, View::Office, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, OfficeLow, View::Office, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, LitOfficeHigh, View::LitOffice, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, VisitorsHigh, View::Visitors, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorHigh, View::Monitor, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorLow, View::Monitor, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuHigh, View::Menu, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuLow, View::Menu, kLow)->Unit(benchmark::kMillisecond);
// A phone of 740 x 360 CSS pixels at four device pixels to one: a 2560 x 1440 canvas.
BENCHMARK_CAPTURE(GlFrame, LitOfficePhoneHigh, View::LitOffice, kHigh, 2560, 1440)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, LitOfficePhoneLow, View::LitOffice, kLow, 2560, 1440)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorPhoneHigh, View::Monitor, kHigh, 2560, 1440)->Unit(benchmark::kMillisecond);
