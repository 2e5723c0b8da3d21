// Summing up nights: the win rate's 95 % interval, the deaths and their clock, the kills after a continue.
#include "frontends/sim/NightSummary.h"

#include <gtest/gtest.h>

namespace {

using present::EnemyKind;

// Builds a kill's night clock; the date is the same throughout, so only the hour and minute
// differ.
engine::DateTime At(int hour, int minute) {
  return engine::DateTime::FromCivil(1, 1, 1, hour, minute);
}

// The night number 2 and the single bot match what Won() and Killed() fill in by default, so their
// nights belong to this one summary.
SimOptions OneBot() {
  SimOptions options;
  options.nights = {2};
  options.bots.resize(1);
  return options;
}

// The bot is an index into the options' bots, so it must be below their count.
SimNight Won(double at, std::size_t bot = 0) {
  SimNight night{bot, 2, 1, {}};
  night.result.outcome = RunResult::Outcome::Won;
  night.result.endTime = at;
  return night;
}

// Needs at least one kill, because the last one sets the end time. That time is read from the
// stored list, as the parameter has been moved from by then.
SimNight Killed(std::vector<RunResult::Kill> kills, std::vector<double> continues = {}, std::size_t bot = 0) {
  SimNight night{bot, 2, 1, {}};
  night.result.outcome = RunResult::Outcome::Killed;
  night.result.kills = std::move(kills);
  night.result.continues = std::move(continues);
  night.result.endTime = night.result.kills.back().at;
  return night;
}

struct IntervalCase {
  int won, played;
  double low, high;
};

class WinInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(WinInterval, IsWilsonsAt95PercentAndStaysWithinZeroAndOne) {
  // The first nights are won and the rest lost; only the two counts matter to the interval.
  std::vector<SimNight> nights;
  for (int i = 0; i < GetParam().played; ++i)
    nights.push_back(i < GetParam().won ? Won(500) : Killed({{100, EnemyKind::Varnok, At(1, 10)}}));
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  EXPECT_EQ(s.played, GetParam().played);
  EXPECT_EQ(s.won, GetParam().won);
  // The table's bounds have four decimals, so the tolerance leaves room for their rounding.
  EXPECT_NEAR(s.winLow, GetParam().low, 5e-4);
  EXPECT_NEAR(s.winHigh, GetParam().high, 5e-4);
}

// With no wins in 10, Wilson's upper bound is 3.8416 / (10 + 3.8416) = 0.2775, where 3.8416 is
// 1.96 squared; ten wins in 10 mirror it at 0.7225.
INSTANTIATE_TEST_SUITE_P(Table, WinInterval,
                         testing::Values(IntervalCase{0, 10, 0.0, 0.2775},
                                         IntervalCase{5, 10, 0.2366, 0.7634},
                                         IntervalCase{10, 10, 0.7225, 1.0},
                                         IntervalCase{90, 100, 0.8256, 0.9448}));

TEST(NightSummary, CountsTheKillThatEndedANightAsItsDeathAndEveryKillAsAKill) {
  const std::vector<SimNight> nights = {
      Killed({{60, EnemyKind::Dominik, At(0, 40)}, {130, EnemyKind::Varnok, At(2, 5)}}, {62}),
      Killed({{200, EnemyKind::Entity, At(3, 59)}}),
      Won(480),
  };
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  // Dominik's kill at 60 was continued at 62, so that night's death is Varnok's at 130.
  EXPECT_EQ(s.deaths, (std::map<std::string, int>{{"Entity", 1}, {"Varnok", 1}}));
  EXPECT_EQ(s.kills, (std::map<std::string, int>{{"Dominik", 1}, {"Entity", 1}, {"Varnok", 1}}));
  EXPECT_EQ(s.deathHour[2], 1);
  // The hour is cut, not rounded: 3:59 counts under 3.
  EXPECT_EQ(s.deathHour[3], 1);
  EXPECT_EQ(s.deathTime.min, 130);
  EXPECT_EQ(s.deathTime.max, 200);
  EXPECT_EQ(s.wonLength.median, 480);
  EXPECT_EQ(s.entityKillTime.count, 1);
}

TEST(NightSummary, CountsTheContinuedKillsWhoseNextKillCameRightAfterTheSafeSeconds) {
  const std::vector<SimNight> nights = {
      // Continued at 10 and 20: the next kills come 6 s (soon) and 30 s (not soon) later.
      Killed({{9, EnemyKind::Varnok, At(0, 6)}, {16, EnemyKind::Quorrin, At(0, 11)}, {50, EnemyKind::Dominik, At(0, 33)}},
             {10, 20}),
  };
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  // The kills at 9 and 16 were continued; the one at 50 ended the night.
  EXPECT_EQ(s.continued, 2);
  EXPECT_EQ(s.killedSoonAfterContinue, 1);
}

TEST(NightSummary, ReadsAClockMovedPastTheEndOfTheNightAsSix) {
  // A clock of 7:01 must land in the slot for six and not in one beyond it.
  const NightSummary s = NightSummary::Of(OneBot(), {Killed({{400, EnemyKind::Entity, At(7, 1)}})}).front();
  EXPECT_EQ(s.deathHour[6], 1);
}

TEST(NightSummary, KeepsEachBotsNightsApart) {
  SimOptions options = OneBot();
  options.bots.resize(2);
  // A different skill from the first bot's default, meant to set the two rows apart.
  options.bots[1].skillName = "novice";
  const std::vector<SimNight> nights = {
      Won(480, 0), Won(470, 0), Won(490, 0),
      Killed({{100, EnemyKind::Quorrin, At(1, 10)}}, {}, 1),
  };
  const std::vector<NightSummary> s = NightSummary::Of(options, nights);
  // Stops here on a wrong count, as the lines below index both summaries.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].bot, options.bots[0].Label());
  EXPECT_EQ(s[0].played, 3);
  EXPECT_EQ(s[0].winRate, 1.0);
  EXPECT_TRUE(s[0].deaths.empty());
  EXPECT_EQ(s[1].bot, options.bots[1].Label());
  EXPECT_EQ(s[1].played, 1);
  EXPECT_EQ(s[1].winRate, 0.0);
  EXPECT_EQ(s[1].deaths, (std::map<std::string, int>{{"Quorrin", 1}}));
}

}  // namespace
