// Many nights side by side: the same results whatever the threads, and nights without chosen enemies.
#include "frontends/sim/SimRunner.h"

#include <gtest/gtest.h>

#include "frontends/sim/NightSummary.h"

namespace {

// Runs batches of nights with an idle bot and compares whole batches with each other. Idle sets up
// one night number over the seeds 1 to `seeds`, both ends included, so the seed count is also the
// night count. A test then changes one option, the jobs or the left-out enemies, and runs again.
SimOptions Idle(int night, std::uint64_t seeds) {
  SimOptions options;
  options.nights = {night};
  options.firstSeed = 1;
  options.lastSeed = seeds;
  BotChoice idle;
  idle.strategy = Strategy::Named("idle-continue");
  options.bots = {idle};
  options.step = 0.5;
  return options;
}

std::vector<std::string> Outcomes(const std::vector<SimNight>& nights) {
  std::vector<std::string> lines;
  // The seed is part of the line, so nights returned in another order differ even when their
  // outcomes match.
  for (const SimNight& night : nights)
    lines.push_back(night.result.OutcomeLine() + " " + std::to_string(night.seed));
  return lines;
}

TEST(SimRunner, GivesEachNightItsSeedAndTheSameResultsOnOneThreadAsOnFour) {
  SimOptions options = Idle(2, 8);
  options.jobs = 1;
  const std::vector<SimNight> alone = SimRunner::Run(options);
  options.jobs = 4;
  // Jobs gives the thread count really used; at 1 the second run would compare nothing new.
  if (SimRunner::Jobs(options) == 1) GTEST_SKIP() << "this build has no threads";
  const std::vector<SimNight> together = SimRunner::Run(options);
  ASSERT_EQ(alone.size(), 8u);
  EXPECT_EQ(Outcomes(together), Outcomes(alone));
  for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(alone[i].seed, i + 1);
}

TEST(SimRunner, LeavesTheNamedEnemiesOutOfEveryNight) {
  SimOptions options = Idle(1, 6);
  const NightSummary with = NightSummary::Of(options, SimRunner::Run(options)).front();
  EXPECT_EQ(with.won, 0) << "an idle player loses night 1 to Varnok";
  options.without = {"Varnok"};
  const NightSummary without = NightSummary::Of(options, SimRunner::Run(options)).front();
  EXPECT_EQ(without.won, 6) << "nothing else on night 1 kills";
}

}  // namespace
