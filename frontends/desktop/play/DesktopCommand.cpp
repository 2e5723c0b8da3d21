// Command-line options of the desktop game and of the screenshot mode.
#include "frontends/desktop/play/DesktopCommand.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/play/DesktopGame.h"
#include "frontends/desktop/play/Screenshot.h"

namespace {

// Declares the command line to CLI11 first and acts on it later: Register binds each option to
// storage, parsing fills that storage, and only then does RunGame have anything to read. The
// game's values live in function-local statics because the parser keeps references to them after
// Register returns. The screenshot subcommand fills a struct of its own and runs from its
// callback, so the two modes share no option values.
desktop::DesktopOptions& GameOptions() {
  static desktop::DesktopOptions options;
  return options;
}

// -1 stands for an option that was not given. The range check looks only at values typed on the
// command line, so this default never fails it.
int& QualityOption() {
  static int quality = -1;
  return quality;
}

}  // namespace

void DesktopCommand::Register(CLI::App& app) {
  desktop::DesktopOptions& game = GameOptions();
  const int highest = desktop::QualityLevels::Highest();
  app.add_option("--scene", game.scene, "Scene to start in (default: the menu)");
  app.add_option("--seed", game.seed, "Seed of the world's random numbers (default: a new one each start)");
  app.add_option("--data-dir", game.dataDir, "Folder of the save file (default: the game's own)");
  app.add_flag("--fullscreen", game.fullScreen, "Start in full screen (F11 switches)");
  app.add_flag("--captions", game.captions, "Show a caption for every sound that matters");
  app.add_flag("--reduce-flashing", game.reduceFlashing, "Screams and glitches without full-screen flashes");
  app.add_flag("--mute", game.mute, "Play without opening the sound device");
  app.add_option("--quality", QualityOption(), "Graphics quality, 0 (Low) to 2 (High)")
      ->check(CLI::Range(0, highest));

  // The subcommand's options hold references into this struct; the callback's copy of the pointer
  // keeps it alive once Register has returned.
  auto shot = std::make_shared<desktop::ScreenshotOptions>();
  CLI::App* screenshot = app.add_subcommand(
      "screenshot", "Draw one frame of a scene without a display (software renderer) and save it as PNG");
  screenshot->add_option("--scene", shot->scene, "Scene to build (BaseMenu, Night1 .. Night5)")->required();
  screenshot->add_option("--out", shot->out, "PNG file to write")->required();
  screenshot->add_option(
      "--actions", shot->actions,
      "Timed actions before the picture, as for `nightdesk run` (\"wait 3,monitor,wait 1\")");
  screenshot->add_option("--seed", shot->seed, "Seed of the world's random numbers")->default_val(1);
  screenshot->add_option("--data-dir", shot->dataDir,
                         "Folder of the save file (default: a fresh temporary folder, removed at the end, "
                         "so a picture never touches your own save)");
  screenshot->add_option("--quality", shot->quality, "Graphics quality, 0 (Low) to 2 (High)")
      ->default_val(highest)
      ->check(CLI::Range(0, highest));
  screenshot->add_flag("--reduce-flashing", shot->reduceFlashing, "Draw as with reduced flashing");
  screenshot->callback([shot] {
    const int code = desktop::Screenshot::Take(*shot);
    // The callback returns nothing, so a failure code travels to the caller of the parse as an
    // exception.
    if (code != 0) throw CLI::RuntimeError(code);
  });
}

int DesktopCommand::RunGame() {
  desktop::DesktopOptions options = GameOptions();
  // Without the option, quality stays unset and the saved level stands; 0 is a real choice and
  // overrides it.
  if (QualityOption() >= 0) options.quality = QualityOption();
  return desktop::DesktopGame::Run(options);
}
