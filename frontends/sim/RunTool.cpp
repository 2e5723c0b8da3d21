// Turns the run tool's options into a headless run, with the scripted player when asked for.
#include "frontends/sim/RunTool.h"

#include <iostream>
#include <stdexcept>

#include "engine/services/LogMarkup.h"
#include "frontends/sim/ActionScript.h"

// Parses the action script, starts a headless run with it and turns the outcome into an exit code.
// The result is 2 when the script does not parse, the run throws std::runtime_error or the scene
// is refused, and 0 for every other outcome. The parsed actions replace those already in the run
// options.
int RunTool::Run(const RunToolOptions& options) {
  std::string error;
  const auto actions = ParseActionScript(options.actions, error);
  if (!actions) {
    std::cerr << "nightdesk run: " << error << "\n";
    return 2;
  }
  RunOptions run = options.run;
  run.actions = *actions;
  // The callback holds its own copy of the bot, not a reference into the options.
  if (options.bot) run.player = [bot = *options.bot](engine::World& world) { return bot.Attach(world); };
  RunResult result;
  try {
    result = HeadlessRun::Run(run, [style = engine::LogMarkup::StyleFor(stdout)](const std::string& line) {
      std::cout << engine::LogMarkup::Render(line, style) << "\n";
    });
  } catch (const std::runtime_error& failure) {
    std::cerr << "nightdesk run: " << failure.what() << "\n";
    return 2;
  }
  if (result.outcome == RunResult::Outcome::Refused) {
    std::cerr
        << "nightdesk run: " << result.scene
        << " cannot be played: its values in nights.json do not pass the checks (see the lines above)\n";
    return 2;
  }
  return 0;
}
