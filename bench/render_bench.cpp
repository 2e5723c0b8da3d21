// The GL renderer's costs on the game's own frames at 1280 x 720, made by the presenters: a frame of the
// office (and of the office with the lamp's shadows, and with every visitor of the office in it), the
// monitor, the menu and the extras gallery (its figure turning) at the highest and lowest quality. Time is
// one frame from the first GL call to the finished picture (glFinish: what a swap waits for); the CPU
// column is the submitting thread's share. On llvmpipe the driver's rasterizing threads do most of the
// work, not our code. Counters, per frame once the pictures are painted: draw calls, bytes uploaded and
// texture bytes uploaded; and the megabytes the renderer's textures and render targets hold after the last
// frame. The Phone cases draw on a phone's canvas of 2560 x 1440 device pixels. The Floor case is what the
// office's triangles cost at the least: all of its model's triangles from the armchair in one draw, with
// one texture and flat light.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <vector>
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
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/ViewUniforms.h"
#include "frontends/render/model/GltfReader.h"
#include "frontends/render/model/ModelPose.h"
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

enum class View { Office, LitOffice, Visitors, Monitor, Menu, Gallery };

struct Game {
  explicit Game(View view) : world(5), actions(world), presenter(world) {
    const auto dir = std::filesystem::temp_directory_path() / "nightdesk-render-bench";
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow(view == View::Menu      ? "BaseMenu"
                           : view == View::Gallery ? "Test"
                           : view == View::Visitors ? "Night5"
                                                    : "Night1");
    Wait(view == View::Menu || view == View::Gallery ? 2.0 : 0.5);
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
  // The first frames paint the pictures (those a widget may switch to one a frame) and grow the buffers;
  // the steady state is what counts.
  for (int i = 0; i < 3 || (i < 60 && renderer->Stats().artBaked > 0); ++i) {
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

constexpr std::string_view kFloorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
constexpr std::string_view kFloorFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vec4(texture(uTexture, vUv).rgb * 0.6, 1.0);
}
)";

void FloorFrame(benchmark::State& state) {
  if (!Context()) {
    state.SkipWithError("no headless GL context");
    return;
  }
  std::string error;
  const std::optional<render::Model> office =
      render::GltfReader::ReadFile(engine::Platform().GameDataPath() + "/art/office.glb", error);
  if (!office || office->images.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Every triangle of the office where it stands at rest, as positions and UVs.
  render::ModelPose pose;
  pose.Rest(*office);
  pose.Solve(*office);
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
  for (std::size_t n = 0; n < office->nodes.size(); ++n) {
    if (office->nodes[n].mesh < 0) continue;
    const glm::mat4& place = pose.World(static_cast<int>(n));
    for (const render::ModelPrimitive& p : office->meshes[static_cast<std::size_t>(office->nodes[n].mesh)].primitives) {
      const auto first = static_cast<std::uint32_t>(vertices.size() / 5);
      for (const render::ModelVertex& v : p.vertices) {
        const glm::vec4 at = place * glm::vec4(v.position, 1.0f);
        vertices.insert(vertices.end(), {at.x, at.y, at.z, v.uv0.x, v.uv0.y});
      }
      for (std::uint32_t i : p.indices) indices.push_back(first + i);
    }
  }
  render::OffscreenTarget target(1280, 720);
  Game game(View::Office);
  game.presenter.Present(game.frame);
  const render::ShaderProgram program({kFloorVertex}, {kFloorFragment});
  GLuint buffers[2], vao, texture;
  glGenBuffers(2, buffers);
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
  const render::ModelImage& image = office->images.front();
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  const glm::mat4 viewProjection = render::EyeViewProjection(game.frame.view, 1280, 720);
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Of().framebuffer);
    glViewport(0, 0, 1280, 720);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glFinish();
  }
  state.counters["triangles"] = static_cast<double>(indices.size() / 3);
  glDeleteTextures(1, &texture);
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(2, buffers);
}

}  // namespace

BENCHMARK(FloorFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, OfficeHigh, View::Office, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, OfficeLow, View::Office, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, LitOfficeHigh, View::LitOffice, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, VisitorsHigh, View::Visitors, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, VisitorsLow, View::Visitors, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorHigh, View::Monitor, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorLow, View::Monitor, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuHigh, View::Menu, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MenuLow, View::Menu, kLow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, GalleryHigh, View::Gallery, kHigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, GalleryLow, View::Gallery, kLow)->Unit(benchmark::kMillisecond);
// A phone of 740 x 360 CSS pixels at four device pixels to one: a 2560 x 1440 canvas.
BENCHMARK_CAPTURE(GlFrame, LitOfficePhoneHigh, View::LitOffice, kHigh, 2560, 1440)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, LitOfficePhoneLow, View::LitOffice, kLow, 2560, 1440)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlFrame, MonitorPhoneHigh, View::Monitor, kHigh, 2560, 1440)->Unit(benchmark::kMillisecond);
