// Plays a replay back: the run options that give its night again.
#pragma once

#include <string>

#include "frontends/sim/HeadlessRun.h"
#include "frontends/sim/Replay.h"

class ReplayRun {
 public:
  // Its scene, where its random numbers began and its inputs at their times, saving into `saveFolder`, whose save is given a
  // spare continue first (beside what it holds) when the replayed night began with one. Throws
  // std::runtime_error when that save cannot be written.
  static RunOptions Options(const Replay& replay, const std::string& saveFolder);
};
