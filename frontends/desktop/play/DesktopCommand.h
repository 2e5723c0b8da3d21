// The desktop game's options on the nightdesk command, and its `screenshot` subcommand.
#pragma once

namespace CLI {
class App;
}

class DesktopCommand {
 public:
  // Adds the game's options (used when no subcommand is given) and the screenshot subcommand.
  static void Register(CLI::App& app);
  // Starts the game in a window with the options given; the process exit code.
  static int RunGame();
};
