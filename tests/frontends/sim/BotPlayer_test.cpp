// Bot players: their own timed looks and presses, the same night at any frame rate, giving up at a kill.
#include "frontends/sim/BotPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"
#include "tests/frontends/sim/RunLines.h"
#include "tests/scenes/NightWorld.h"

namespace {

// Runs whole nights with a bot in the player's place and checks the lines and outcome of each run.
// A table row becomes run options through BotRun, whose player callback attaches the bot once the
// run has a world. The first table compares runs at several frame rates, the second checks the
// exact times of the first presses, and the last two tests check how a bot's willingness to
// continue decides where the run ends.
struct BotNight {
  const char* name;
  const char* night;
  std::uint64_t seed;
  const char* skill;     // the careful bot at this skill, unless a strategy is named
  const char* strategy;  // or null
  bool continues;
};

void PrintTo(const BotNight& c, std::ostream* os) {
  *os << c.name;
}

// The skill name is dereferenced unchecked, so a row must name a skill that BotSkill knows. The
// data folder and the time limit are left for the test to set where it needs them.
RunOptions BotRun(const BotNight& c) {
  BotChoice bot;
  bot.skill = *BotSkill::Named(c.skill);
  bot.strategy = c.strategy ? Strategy::Named(c.strategy) : nullptr;
  bot.continues = c.continues;
  // The trace prints the " bot: " lines that the reaction test picks out.
  bot.trace = true;
  RunOptions options;
  options.scene = c.night;
  options.seed = c.seed;
  // The choice is captured by value because the callback runs after this function has returned.
  options.player = [bot](engine::World& world) { return bot.Attach(world); };
  return options;
}

class BotNights : public testing::TestWithParam<BotNight> {};

TEST_P(BotNights, AreTheSameLineForLineAt30And144FramesAndInHalfSecondSteps) {
  RunOptions options = BotRun(GetParam());
  // Four minutes hold a few hundred looks and presses and every enemy of the night.
  options.until = 240;
  const std::vector<std::string> at60 = Lines(options, 60, 0);
  // Without a minimum, runs that print next to nothing would compare equal and prove little.
  ASSERT_GT(at60.size(), 20u);
  EXPECT_EQ(Lines(options, 30, 0), at60);
  EXPECT_EQ(Lines(options, 144, 0), at60);
  // The same 60 frames a second, but moved on in steps of half a second, so many frames fall into
  // one step.
  EXPECT_EQ(Lines(options, 60, 0.5), at60);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BotNights,
    testing::Values(BotNight{"QuickOnNightFive", "Night5", 2, "quick", nullptr, false},
                    BotNight{"SlowOnNightFour", "Night4", 3, "slow", nullptr, false},
                    BotNight{"AverageWithContinuesOnNightThree", "Night3", 4, "average", nullptr, true},
                    BotNight{"FlippingCamerasOnNightFive", "Night5", 5, "quick", "flip-cameras", false},
                    BotNight{"PressingTheDevicesOnNightFour", "Night4", 6, "quick", "press-devices", false},
                    BotNight{"IdleWithLuckOnNightTwo", "Night2", 7, "quick", "idle-luck", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReactionCase {
  const char* skill;
  std::vector<std::string> first;  // the first presses, as the run prints them
};

class Reaction : public testing::TestWithParam<ReactionCase> {};

TEST_P(Reaction, PutsTheFirstPressOneReactionTimeAfterTheLookAndTheNextAtAHandsPace) {
  RunOptions options = BotRun({"", "Night1", 1, GetParam().skill, nullptr, false});
  // The latest press expected in the table comes at 1.350 s, so three seconds cover every row.
  options.until = 3;
  options.dataDir = NightWorld::DataDir().string();
  std::vector<std::string> presses;
  for (const std::string& line : HeadlessRun::Run(options).lines) {
    // Only as many presses are kept as the row lists; later ones are ignored, while a missing one
    // makes the vectors differ.
    if (line.find(" bot: ") != std::string::npos && presses.size() < GetParam().first.size())
      presses.push_back(line);
  }
  EXPECT_EQ(presses, GetParam().first);
}

// The second press comes 0.15 s after the first whatever the skill: 0.500 and 0.650 for quick,
// 1.200 and 1.350 for a reaction of 1.2.
INSTANTIATE_TEST_SUITE_P(Table, Reaction,
                         testing::Values(ReactionCase{"fast", {"0.250 bot: lamp", "0.400 bot: monitor"}},
                                         ReactionCase{"quick", {"0.500 bot: lamp", "0.650 bot: monitor"}},
                                         ReactionCase{"1.2", {"1.200 bot: lamp", "1.350 bot: monitor"}}));

TEST(BotPlayer, ThatTakesNoContinueGivesUpAtTheKillAndTheRunEndsThere) {
  RunOptions options = BotRun({"", "Night1", 5, "quick", "lamp-only", false});
  options.dataDir = NightWorld::DataDir().string();
  const RunResult result = HeadlessRun::Run(options);
  ASSERT_EQ(result.outcome, RunResult::Outcome::Killed);
  ASSERT_EQ(result.kills.size(), 1u);
  // The run must stop at the kill itself, not at a later frame or step.
  EXPECT_EQ(result.endTime, result.kills.back().at);
  EXPECT_TRUE(result.continues.empty());
}

TEST(BotPlayer, ThatTakesTheContinuesPlaysOnUntilTheNightHasNoneLeft) {
  RunOptions options = BotRun({"", "Night1", 5, "quick", "idle-continue", false});
  options.dataDir = NightWorld::DataDir().string();
  const RunResult result = HeadlessRun::Run(options);
  ASSERT_EQ(result.outcome, RunResult::Outcome::Killed);
  // Night 1 grants its continues; the kill after the last one ends it.
  EXPECT_EQ(result.kills.size(), result.continues.size() + 1);
  // With no continue at all, one kill would satisfy the count above, so at least one has to be
  // taken.
  EXPECT_GE(result.continues.size(), 1u);
}

}  // namespace
