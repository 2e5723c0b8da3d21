// "nightdesk save show|get|set": look at and change the save file through the game's own preference code.
#pragma once

namespace CLI {
class App;
}

class SaveCommand {
 public:
  // Adds the "save" subcommand; a failing tool run leaves through CLI::RuntimeError with its exit code.
  static void Register(CLI::App& app);
};
