// The nightdesk command line: every subcommand and option, parsed in this one place into plain options.
#pragma once

#include "frontends/cli/WindowOptions.h"

class CommandLine {
 public:
  // Parses the arguments, runs the tool they name and gives the process's exit code. The window's
  // options are offered only when `window` can play (without them the command with no subcommand runs
  // the demo), and `screenshot` only when it can draw.
  static int Run(int argc, char** argv, const WindowSide& window);
};
