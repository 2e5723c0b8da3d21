// nightdesk-window: the game in a window, with the same command line as nightdesk (which starts this
// program for it).
#include "frontends/cli/CommandLine.h"
#include "frontends/desktop/play/DesktopGame.h"
#include "frontends/render/RenderQuality.h"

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

}  // namespace

int main(int argc, char** argv) {
  WindowSide window;
  window.play = Play;
  window.highestQuality = render::RenderQuality::Highest();
  return CommandLine::Run(argc, argv, window);
}
