// The screenshot run: actions as real-time events like a headless run, 60 frames a second until the
// script's end, then the frame drawn by the software renderer.
#include "frontends/desktop/play/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/SoftwareFrame.h"
#include "frontends/desktop/play/GameScenes.h"
#include "frontends/sim/ActionScript.h"
#include "frontends/sim/PlayerActionText.h"
#include "frontends/sim/TemporaryDataDir.h"
#include "scenes/PlayerActions.h"

namespace desktop {

double Screenshot::ScriptLength(const std::string& actions) {
  double total = 0;
  std::stringstream items(actions);
  std::string item;
  while (std::getline(items, item, ',')) {
    std::stringstream words(item);
    std::string word;
    double seconds = 0;
    if (words >> word) {
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (word == "wait" && words >> seconds && seconds > 0) total += seconds;
    }
  }
  return total;
}

int Screenshot::Take(const ScreenshotOptions& options) {
  std::string error;
  const auto actions = ParseActionScript(options.actions, error);
  if (!actions) {
    std::cerr << "nightdesk screenshot: " << error << "\n";
    return 2;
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
  world.platform().SetQualityNames(QualityLevels::Names());
  world.platform().SetQualityLevel(options.quality);
  PlayerActions player(world);
  for (const TimedAction& timed : *actions) {
    const PlayerAction action = timed.action;
    world.AtRealTimeAsInput(engine::Seconds(timed.at), [&player, action] {
      if (!player.Perform(action))
        std::cerr << "nightdesk screenshot: " << PlayerActionText::Name(action) << " was not in reach\n";
    });
  }
  if (!StartGame(world, options.scene)) {
    std::cerr << "nightdesk screenshot: there is no scene called " << options.scene << "\n";
    return 2;
  }
  double end = ScriptLength(options.actions);
  for (const TimedAction& timed : *actions) end = std::max(end, timed.at);
  // Two frames past the end, so what the last action started is on screen.
  const engine::Duration frame = engine::Seconds(1.0 / 60.0);
  while (world.RealTime() < engine::Seconds(end) + 2 * frame) world.Advance(frame);

  SoftwareFrame picture;
  if (!picture.Ready()) {
    std::cerr << "nightdesk screenshot: no surface to draw on (" << SDL_GetError() << ")\n";
    return 1;
  }
  FrameOptions frameOptions;
  frameOptions.quality = options.quality;
  frameOptions.reduceFlashing = options.reduceFlashing;
  picture.Render(world, frameOptions);
  if (!picture.SavePng(options.out)) {
    std::cerr << "nightdesk screenshot: could not write " << options.out << " (" << SDL_GetError() << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace desktop
