// Plays many independent nights side by side, one world per night, on worker threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"
#include "scenes/CustomLevels.h"

struct SimOptions {
  // The night played as 0 in `nights`: the custom night at these levels.
  static constexpr int kCustomNight = 0;

  std::vector<int> nights;  // 1..5, or kCustomNight
  CustomLevels custom;
  std::uint64_t firstSeed = 1;
  std::uint64_t lastSeed = 1000;
  std::vector<BotChoice> bots;
  // Worker threads; 0: one per core.
  int jobs = 0;
  double fps = 60;
  double step = 0;  // > 0: advances of this many seconds instead of frames
  // Enemies (by class name) left out of every night, to see what they decide.
  std::vector<std::string> without;
};

// One night of one bot with one seed, and how it went.
struct SimNight {
  std::size_t bot = 0;  // index into SimOptions::bots
  int night = 0;
  std::uint64_t seed = 0;
  RunResult result;
};

class SimRunner {
 public:
  // Every bot plays every night with every seed; the results come back in that order (bot, night,
  // seed), whatever the threads did. Each world lives on one thread with a save folder of its own, so
  // the results do not depend on the number of threads either. Throws std::runtime_error when no
  // temporary save folder can be made.
  static std::vector<SimNight> Run(const SimOptions& options);
  // The worker threads a run takes: as asked, or one per core, never more than there are nights (and
  // one where the build has no threads).
  static int Jobs(const SimOptions& options);
};
