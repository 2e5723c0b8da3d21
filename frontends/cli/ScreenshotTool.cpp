// The screenshot run: actions as real-time events like a headless run, 60 frames a second until the
// script's end, then the frame model of that moment drawn into an offscreen target and read back.
#include "frontends/cli/ScreenshotTool.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/core/WorldLocal.h"
#include "frontends/cli/ExitCode.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/Renderer.h"
#include "frontends/render/headless/HeadlessGl.h"
#include "frontends/render/headless/OffscreenTarget.h"
#include "frontends/sim/ActionScript.h"
#include "frontends/sim/PlayerActionText.h"
#include "frontends/sim/TemporaryDataDir.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"

namespace {

// `frame` drawn at 1280 x 720 and written to `path`; false, with the reason on stderr, when there is no
// GL context to draw in or the file cannot be written.
bool DrawAndSave(const present::Frame& frame, const std::string& path) {
  std::string error;
  const std::unique_ptr<render::HeadlessGl> gl = render::HeadlessGl::Open(error);
  std::unique_ptr<render::Renderer> renderer;
  if (gl) renderer = render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), error);
  if (!renderer) {
    std::cerr << "nightdesk screenshot: nothing to draw with (" << error << ")\n";
    return false;
  }
  const render::OffscreenTarget target;
  renderer->Draw(frame, target.Of());
  if (!target.Read().SavePng(path)) {
    std::cerr << "nightdesk screenshot: could not write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int ScreenshotTool::Take(const ScreenshotOptions& options) {
  std::string error;
  double end = 0;
  const auto actions = ParseActionScript(options.actions, error, &end);
  if (!actions) {
    std::cerr << "nightdesk screenshot: " << error << "\n";
    return ExitCode::kRefused;
  }
  // Without a folder of its own the picture's night saves into a throwaway one, which must outlive the
  // world: the night saves again as it unloads.
  std::unique_ptr<TemporaryDataDir> scratch;
  if (options.dataDir.empty()) {
    try {
      scratch = std::make_unique<TemporaryDataDir>("nightdesk-screenshot");
    } catch (const std::runtime_error& error) {
      std::cerr << "nightdesk screenshot: " << error.what() << "\n";
      return 1;
    }
  }
  engine::World world(options.seed);
  world.log().SetKeepLines(false);
  world.platform().SetPersistentDataPath(scratch ? scratch->Path() : options.dataDir);
  world.platform().SetQualityNames(render::RenderQuality::Names());
  world.platform().SetQualityLevel(options.quality.value_or(render::RenderQuality::Highest()));
  world.platform().SetSystemLanguage(engine::Platform::EnvironmentLanguage());
  PlayerActions player(world);
  for (const TimedAction& timed : *actions) {
    const PlayerAction action = timed.action;
    world.AtRealTimeAsInput(engine::Seconds(timed.at), [&player, action] {
      if (!player.Perform(action))
        std::cerr << "nightdesk screenshot: " << PlayerActionText::Name(action) << " was not in reach\n";
    });
  }
  if (!GameBoot::Start(world, options.scene)) {
    std::cerr << "nightdesk screenshot: there is no scene called " << options.scene << "\n";
    return ExitCode::kRefused;
  }
  // Every frame is described as a window would, since some of what the last one shows is made of the ones
  // before it (the captions of sounds started earlier, a coin's turning); two frames past the end, so
  // what the last action started is on screen.
  present::FramePresenter presenter(world);
  present::Frame frame;
  const engine::Duration step = engine::Seconds(1.0 / 60.0);
  while (world.RealTime() < engine::Seconds(end) + 2 * step) {
    world.Advance(step);
    presenter.Present(frame);
  }
  // Over whatever the scene's own settings chose.
  if (options.reduceFlashing) {
    engine::WorldLocal<present::PlayerOptions>().reduceFlashing = true;
    presenter.Present(frame);
  }
  return DrawAndSave(frame, options.out) ? 0 : 1;
}
