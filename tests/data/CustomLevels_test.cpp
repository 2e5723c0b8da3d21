// The custom night's levels as the simulator plays them: a level up never makes a night easier, all at 5
// plays like night 3, and everything at 20 is beyond even a fast player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/sim/NightSummary.h"
#include "frontends/sim/SimRunner.h"

namespace {

constexpr std::uint64_t kSeeds = 300;

BotChoice Careful(const char* skill) {
  BotChoice bot;
  bot.skill = *BotSkill::Named(skill);
  bot.skillName = skill;
  return bot;
}

NightSummary Play(const CustomLevels& levels, const char* skill, int night = SimOptions::kCustomNight) {
  SimOptions options;
  options.nights = {night};
  options.custom = levels;
  options.lastSeed = kSeeds;
  options.bots = {Careful(skill)};
  options.step = 0.5;
  return NightSummary::Of(options, SimRunner::Run(options)).front();
}

std::string Rate(const NightSummary& s) {
  return std::to_string(s.winRate) + " (" + std::to_string(s.winLow) + " to " + std::to_string(s.winHigh) + ")";
}

// One test: the simulation is the slow part.
TEST(CustomLevels, MeanWhatTheySayOverAFewHundredSeeds) {
#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "the balance is the data's, measured once, in the optimised build";
#endif
  const CustomLevels five = CustomLevels::All(5);
  const NightSummary base = Play(five, "quick");
  const NightSummary night3 = Play(five, "quick", 3);
  // All at 5 plays about like night 3: their intervals meet.
  EXPECT_TRUE(base.winLow <= night3.winHigh && night3.winLow <= base.winHigh)
      << "all at 5 " << Rate(base) << ", night 3 " << Rate(night3);

  // Any one of them raised, 0 to 5 to 10 to 20 with the rest at 5: each step never clearly easier.
  for (const char* name : CustomLevels::kNames) {
    NightSummary before;
    for (int level : {0, 5, 10, 20}) {
      CustomLevels raised = five;
      raised[name] = level;
      const NightSummary up = level == 5 ? base : Play(raised, "quick");
      if (level > 0) {
        EXPECT_LE(up.winLow, before.winHigh)
            << name << " at " << level << " wins " << Rate(up) << ", a step lower " << Rate(before);
      }
      before = up;
    }
  }

  const NightSummary all20 = Play(CustomLevels::All(20), "fast");
  EXPECT_LT(all20.winRate, 0.05) << "a fast player wins " << Rate(all20) << " of everything at 20";
}

}  // namespace
