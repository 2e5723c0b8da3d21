// nightdesk-window: the game in a window and the screenshots of its renderer, with the same command
// line as nightdesk (which starts this program for them).
#include "frontends/cli/CommandLine.h"
#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/play/DesktopGame.h"
#include "frontends/desktop/play/Screenshot.h"

namespace {

int Play(const WindowOptions& options) {
  desktop::DesktopOptions game;
  game.scene = options.scene;
  game.seed = options.seed;
  game.dataDir = options.dataDir;
  game.fullScreen = options.fullScreen;
  game.captions = options.captions;
  game.reduceFlashing = options.reduceFlashing;
  game.mute = options.mute;
  game.quality = options.quality;
  return desktop::DesktopGame::Run(game);
}

int Screenshot(const ScreenshotOptions& options) {
  desktop::ScreenshotOptions shot;
  shot.scene = options.scene;
  shot.out = options.out;
  shot.actions = options.actions;
  shot.seed = options.seed;
  shot.dataDir = options.dataDir;
  shot.quality = options.quality.value_or(desktop::QualityLevels::Highest());
  shot.reduceFlashing = options.reduceFlashing;
  return desktop::Screenshot::Take(shot);
}

}  // namespace

int main(int argc, char** argv) {
  WindowSide window;
  window.play = Play;
  window.screenshot = Screenshot;
  window.highestQuality = desktop::QualityLevels::Highest();
  return CommandLine::Run(argc, argv, window);
}
