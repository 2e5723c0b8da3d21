// The custom night's chance: the same nights on worker threads or in slices, and a look that never waits.
#include "frontends/sim/ChanceRun.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

CustomLevels Small() {
  CustomLevels levels;
  levels["Varnok"] = 12;
  levels["ScaryBrutan"] = 15;
  return levels;
}

// The browser build has no threads: its chance is worked out in slices alone.
bool NoThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return true;
#else
  return false;
#endif
}

// A run without workers plays its nights inside Poll(), so this loop is what moves it on; with
// workers, the yield leaves them the processor.
SurvivalChance::Estimate Finish(ChanceRun& run) {
  while (true) {
    if (const auto estimate = run.Poll()) return *estimate;
    std::this_thread::yield();
  }
}

TEST(ChanceRun, WorkerThreadsAndSlicesOfTheFrameCountTheSameNights) {
  if (NoThreads()) GTEST_SKIP() << "no threads in this build";
  constexpr int kSeeds = 8;
  // The third argument is the number of worker threads; 0 leaves all the playing to Poll().
  ChanceRun threaded(Small(), 0.5, 3, kSeeds);
  ChanceRun sliced(Small(), 0.5, 0, kSeeds);
  const SurvivalChance::Estimate a = Finish(threaded);
  const SurvivalChance::Estimate b = Finish(sliced);
  EXPECT_EQ(a.played, kSeeds);
  EXPECT_EQ(a.won, b.won);
  EXPECT_EQ(a.played, b.played);
  BotChoice bot;
  // "quick" has a reaction of 0.5, the same as the two runs above, so seeds 1 to 8 played one by
  // one must give the same wins.
  bot.skill = *BotSkill::Named("quick");
  int won = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) won += ChanceRun::Won(Small(), bot, seed) ? 1 : 0;
  EXPECT_EQ(a.won, won);
  EXPECT_LE(a.low, a.Rate());
  EXPECT_GE(a.high, a.Rate());
}

TEST(ChanceRun, ALookWhileTheWorkersPlayGivesNothingYetAndACancelEndsThemAfterTheirNight) {
  if (NoThreads()) GTEST_SKIP() << "no threads in this build";
  ChanceRun run(CustomLevels::All(5), 0.5, 2);
  EXPECT_FALSE(run.Poll()) << "two hundred nights cannot be played between two lines";
  // Cancelling does not wait, so the test polls Idle() until the workers have finished the night
  // in hand.
  run.Cancel();
  while (!run.Idle()) std::this_thread::yield();
  EXPECT_FALSE(run.Poll());
}

TEST(ChanceRun, BetweenSlicesTheFramesWorldIsTheCurrentOneAndANightCutOffMidwayLeavesItSo) {
  engine::World game;
  {
    ChanceRun run(CustomLevels::All(5), 0.5, 0);
    for (int frame = 0; frame < 3; ++frame) {
      run.Poll();
      EXPECT_EQ(&engine::World::Current(), &game);
    }
  }
  // The run was destroyed with nights unplayed, and the frame's world must still be current.
  EXPECT_EQ(&engine::World::Current(), &game);
}

TEST(ChanceRun, ASliceOfTheFramePlaysTheNightsItsTimeAllowsNotAllTwoHundred) {
  ChanceRun run(CustomLevels::All(5), 0.5, 0);
  EXPECT_FALSE(run.Poll());
  // With no workers nothing plays between two looks, so the run is idle though unfinished.
  EXPECT_TRUE(run.Idle());
}

}  // namespace
