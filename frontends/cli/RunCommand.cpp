// Parses the run options, runs the scene headless and prints every line and the outcome.
#include "frontends/cli/RunCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "scenes/ActionScript.h"
#include "scenes/HeadlessRun.h"
#include "scenes/ScriptedPlayer.h"

namespace {

// Holds what the command line parses until the callback uses it. Values that need no work land
// straight in `options`; the action list, the time limit and the bot's switches stay beside it,
// because each is turned into a field of `options` only after parsing, when it is known which were
// given.
struct RunArgs {
  RunOptions options;
  std::string actions;
  double until = 0;
  bool bot = false;
  bool botContinues = false;
  bool botTrace = false;
  ScriptedPlayer::Settings botSettings;
};

}  // namespace

void RunCommand::Register(CLI::App& app) {
  // Register returns before the command line is parsed, while the options below keep references
  // into this struct. The callback's copy of the shared pointer keeps those references valid for
  // as long as the subcommand exists.
  auto args = std::make_shared<RunArgs>();
  CLI::App* run = app.add_subcommand("run",
                                     "Play the game headless from the menu (or a scene): apply timed "
                                     "actions, print every log line and scene "
                                     "change with its time, and the outcome");
  run->add_option("--scene", args->options.scene,
                  "Scene to start in (default: the menu, BaseMenu; Night1 .. Night5, Test)");
  run->add_option("--seed", args->options.seed, "Seed of the world's random numbers")->default_val(1);
  run->add_option(
      "--actions", args->actions,
      "Comma-separated actions; 'wait S' between them. In a night: monitor, armchair, camera N, "
      "generator, lamp, dog, call, buy, continue, lucky, reload, menu, pause, resume. In the menu: "
      "play, skip, start over, settings, close, extras, supplies, collect, pause, resume, link, "
      "fps N, quality N, volume master|music|effects V (0 to 1), toggle OPTION (OPTION one of: "
      "effect human, captions, reduce flashing, vibration off, left-handed). In the extras: next, "
      "previous, menu");
  auto* fps = run->add_option("--fps", args->options.fps, "Frames per second of real time")
                  ->default_val(60)
                  ->check(CLI::PositiveNumber);
  // Only options actually typed count for the exclusion, so --step alone is accepted although
  // --fps has a default of 60; typing both is an error.
  run->add_option("--step", args->options.step, "Fixed seconds per advance instead of frames")
      ->check(CLI::PositiveNumber)
      ->excludes(fps);
  auto* until = run->add_option("--until", args->until, "Stop at this many seconds, whatever happens")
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
  run->add_option("--data-dir", args->options.dataDir,
                  "Folder of the save file (default: a fresh temporary folder, removed at the end, so a "
                  "run never touches your own save)");

  // CLI11 calls this once the subcommand's options have been parsed, so the whole run takes place
  // inside the parse call. Failure is reported by throwing CLI::RuntimeError, whose value becomes
  // the exit code.
  run->callback([args, until] {
    std::string error;
    const auto actions = ParseActionScript(args->actions, error);
    if (!actions) {
      std::cerr << "nightdesk run: " << error << "\n";
      throw CLI::RuntimeError(2);
    }
    args->options.actions = *actions;
    // The count tells an absent --until from a typed 0, which the check allows: `--until 0` sets a
    // limit of zero seconds, while no --until leaves the option's own default in place.
    if (until->count() > 0) args->options.until = args->until;
    // Either flag brings in the scripted player, so --bot-continues works without --bot.
    // --bot-trace alone attaches nothing.
    if (args->bot || args->botContinues) {
      ScriptedPlayer::Settings settings = args->botSettings;
      settings.continueOnKill = args->botContinues;
      settings.trace = args->botTrace;
      // The settings are captured by value, so the function stored in the options does not depend
      // on this block's local.
      args->options.player = [settings](engine::World& world) { ScriptedPlayer::Attach(world, settings); };
    }
    try {
      HeadlessRun::Run(args->options, [](const std::string& line) { std::cout << line << "\n"; });
    } catch (const std::runtime_error& error) {
      std::cerr << "nightdesk run: " << error.what() << "\n";
      throw CLI::RuntimeError(2);
    }
  });
}
