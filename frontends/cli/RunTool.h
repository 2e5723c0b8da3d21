// `nightdesk run`: the run's options as the command line gives them, and the run that prints every line.
#pragma once

#include <optional>
#include <string>

#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"

struct RunToolOptions {
  // Scene, seed, frames, --until and the save folder; the actions come from `actions`.
  RunOptions run;
  // The action list as typed: "monitor, wait 2, camera 3".
  std::string actions;
  // The bot that plays as well, if any.
  std::optional<BotChoice> bot;
  // A replay to play instead of a scene, a seed and actions; a file to record the run's last night into.
  std::string replay;
  std::string record;
  // A WAV file to write the run's sound into.
  std::string audioOut;
};

class RunTool {
 public:
  // Prints the run's lines and its outcome on stdout; 0, or 2 with a line on stderr when the action
  // list or the replay does not read, the run cannot start or it ends in a night that cannot be played.
  static int Run(const RunToolOptions& options);
};
