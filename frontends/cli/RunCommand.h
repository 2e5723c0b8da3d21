// "nightdesk run": plays a scene headless with timed actions and prints what happened, line by line.
#pragma once

namespace CLI {
class App;
}

class RunCommand {
 public:
  // Adds the "run" subcommand; bad options leave through CLI's errors, a run that cannot start with
  // CLI::RuntimeError and exit code 2.
  static void Register(CLI::App& app);
};
