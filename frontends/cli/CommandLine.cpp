// The one file that knows CLI11: every subcommand's options, each filled into its tool's plain options.
#include "frontends/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "frontends/cli/DemoTool.h"
#include "frontends/cli/SaveTool.h"
#include "frontends/sim/RunTool.h"
#include "game/save/KnownPreferences.h"

namespace {

// The exit code of the tool a callback ran; the parse itself leaves through CLI11's errors.
struct Outcome {
  int code = 0;
};

void AddRun(CLI::App& app, Outcome& outcome) {
  auto args = std::make_shared<RunToolOptions>();
  auto until = std::make_shared<double>(0);
  CLI::App* run = app.add_subcommand("run",
                                     "Play the game headless from the menu (or a scene): apply timed "
                                     "actions, print every log line and scene "
                                     "change with its time, and the outcome");
  RunOptions& options = args->run;
  run->add_option("--scene", options.scene,
                  "Scene to start in (default: the menu, BaseMenu; Night1 .. Night5, Test)");
  run->add_option("--seed", options.seed, "Seed of the world's random numbers")->default_val(1);
  run->add_option(
      "--actions", args->actions,
      "Comma-separated actions; 'wait S' between them. In a night: monitor, armchair, camera N, "
      "generator, lamp, dog, call, buy, continue, lucky, reload, menu, pause, resume. In the menu: "
      "play, skip, start over, settings, close, extras, supplies, collect, pause, resume, link, "
      "fps N, quality N, volume master|music|effects V (0 to 1), toggle OPTION (OPTION one of: "
      "effect human, captions, reduce flashing, vibration off, left-handed). In the extras: next, "
      "previous, menu");
  auto* fps = run->add_option("--fps", options.fps, "Frames per second of real time")
                  ->default_val(60)
                  ->check(CLI::PositiveNumber);
  run->add_option("--step", options.step, "Fixed seconds per advance instead of frames")
      ->check(CLI::PositiveNumber)
      ->excludes(fps);
  auto* untilOption = run->add_option("--until", *until, "Stop at this many seconds, whatever happens")
                          ->check(CLI::NonNegativeNumber);
  run->add_flag("--bot", args->bot, "Let the scripted player play the night as well");
  run->add_flag("--bot-continues", args->botContinues, "The scripted player takes the continue when killed");
  run->add_flag("--bot-trace", args->botTrace, "Log every action of the scripted player");
  run->add_option("--bot-think", args->botSettings.thinkSeconds,
                  "Seconds between the scripted player's looks")
      ->default_val(0.25)
      ->check(CLI::PositiveNumber);
  run->add_option("--bot-glance", args->botSettings.officeGlanceSeconds,
                  "Seconds at the monitor before the scripted player looks round at the office")
      ->default_val(6.0)
      ->check(CLI::PositiveNumber);
  run->add_option("--data-dir", options.dataDir,
                  "Folder of the save file (default: a fresh temporary folder, removed at the end, so a "
                  "run never touches your own save)");
  run->callback([args, until, untilOption, &outcome] {
    RunToolOptions given = *args;
    if (untilOption->count() > 0) given.run.until = *until;
    outcome.code = RunTool::Run(given);
  });
}

CLI::Validator PreferenceTypeCheck() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        PreferenceType type{};
        if (KnownPreferences::ParseType(text, type)) return {};
        return "must be one of int, float, double, bigint, string, bool, long";
      },
      "TYPE");
}

void AddSave(CLI::App& app, Outcome& outcome) {
  CLI::App* save = app.add_subcommand("save", "Look at or change the save file");
  save->require_subcommand(1);
  const auto command = [save, &outcome](const char* name, const char* help, SaveToolOptions::Command which) {
    auto options = std::make_shared<SaveToolOptions>();
    options->command = which;
    CLI::App* sub = save->add_subcommand(name, help);
    if (which != SaveToolOptions::Command::Show) {
      sub->add_option("NAME", options->name, "Preference name")->required();
      sub->add_option("TYPE", options->type, "int, float, double, bigint, string, bool or long")
          ->required()
          ->check(PreferenceTypeCheck());
    }
    if (which == SaveToolOptions::Command::Set)
      sub->add_option("VALUE", options->value, "The value, as text")->required();
    sub->add_option("--data-dir", options->dataDir,
                    "Folder of the save file (default: the game's data folder)");
    sub->callback([options, &outcome] { outcome.code = SaveTool::Run(*options); });
  };
  command("show", "Every preference the game uses, decoded", SaveToolOptions::Command::Show);
  command("get", "Print one preference's value (its default when not set or edited)",
          SaveToolOptions::Command::Get);
  command("set", "Store one preference and save the file", SaveToolOptions::Command::Set);
}

void AddDemo(CLI::App& app, Outcome& outcome) {
  CLI::App* demo = app.add_subcommand("demo", "Run the night clock headless from midnight to 06 : 00 AM");
  demo->callback([&outcome] { outcome.code = DemoTool::Run(std::cout); });
}

// A quality level option: checked against the renderer's levels where the renderer is linked in.
CLI::Option* AddQuality(CLI::App& app, std::optional<int>& quality, const WindowSide& window) {
  CLI::Option* option = app.add_option("--quality", quality, "Graphics quality, 0 (Low) to 2 (High)");
  if (window.highestQuality) option->check(CLI::Range(0, *window.highestQuality));
  return option;
}

// The game's own options, used when no subcommand is given.
void AddWindow(CLI::App& app, WindowOptions& game, const WindowSide& window) {
  app.add_option("--scene", game.scene, "Scene to start in (default: the menu)");
  app.add_option("--seed", game.seed, "Seed of the world's random numbers (default: a new one each start)");
  app.add_option("--data-dir", game.dataDir, "Folder of the save file (default: the game's own)");
  app.add_flag("--fullscreen", game.fullScreen, "Start in full screen (F11 switches)");
  app.add_flag("--captions", game.captions, "Show a caption for every sound that matters");
  app.add_flag("--reduce-flashing", game.reduceFlashing, "Screams and glitches without full-screen flashes");
  app.add_flag("--mute", game.mute, "Play without opening the sound device");
  AddQuality(app, game.quality, window);
}

void AddScreenshot(CLI::App& app, Outcome& outcome, const WindowSide& window) {
  auto shot = std::make_shared<ScreenshotOptions>();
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
  AddQuality(*screenshot, shot->quality, window);
  screenshot->add_flag("--reduce-flashing", shot->reduceFlashing, "Draw as with reduced flashing");
  screenshot->callback([shot, &outcome, &window] { outcome.code = window.screenshot(*shot); });
}

}  // namespace

int CommandLine::Run(int argc, char** argv, const WindowSide& window) {
  CLI::App app{"Night Desk: survive the night in the office, from 00 : 01 AM to 06 : 00 AM."};
  app.require_subcommand(0, 1);
  Outcome outcome;
  WindowOptions game;
  AddSave(app, outcome);
  AddDemo(app, outcome);
  AddRun(app, outcome);
  if (window.play) {
    AddWindow(app, game, window);
    AddScreenshot(app, outcome, window);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (!app.get_subcommands().empty()) return outcome.code;
  // Until the game itself is built in, the command with no subcommand runs the demo.
  return window.play ? window.play(game) : DemoTool::Run(std::cout);
}
