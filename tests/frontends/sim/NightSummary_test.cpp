// Summing up nights: the win rate's 95 % interval, the deaths and their clock, the kills after a continue.
#include "frontends/sim/NightSummary.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-built nights to NightSummary::Of and checks the counts, times and interval of its
// first row. The options name one night and one bot, so that row covers all the nights a test
// passes in. No simulation runs: a night is an outcome, an end time and, if lost, its kills and
// continues.
SimOptions OneBot() {
  SimOptions options;
  options.nights = {2};
  options.bots.resize(1);
  return options;
}

SimNight Won(double at) {
  SimNight night{0, 2, 1, {}};
  night.result.outcome = RunResult::Outcome::Won;
  night.result.endTime = at;
  return night;
}

// The kills must be in time order and not empty: the last one sets the end time, read from the
// night's own list because the parameter has been moved from.
SimNight Killed(std::vector<RunResult::Kill> kills, std::vector<double> continues = {}) {
  SimNight night{0, 2, 1, {}};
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
  std::vector<SimNight> nights;
  for (int i = 0; i < GetParam().played; ++i)
    nights.push_back(i < GetParam().won ? Won(500) : Killed({{100, "Varnok", "01 : 10 AM"}}));
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  EXPECT_EQ(s.played, GetParam().played);
  EXPECT_EQ(s.won, GetParam().won);
  EXPECT_NEAR(s.winLow, GetParam().low, 5e-4);
  EXPECT_NEAR(s.winHigh, GetParam().high, 5e-4);
}

// With z = 1.96 and n = 10, no wins give a high end of z² / (n + z²) = 3.84 / 13.84 = 0.2775,
// where a plain normal interval would shrink to zero width.
INSTANTIATE_TEST_SUITE_P(Table, WinInterval,
                         testing::Values(IntervalCase{0, 10, 0.0, 0.2775},
                                         IntervalCase{5, 10, 0.2366, 0.7634},
                                         IntervalCase{10, 10, 0.7225, 1.0},
                                         IntervalCase{90, 100, 0.8256, 0.9448}));

TEST(NightSummary, CountsTheKillThatEndedANightAsItsDeathAndEveryKillAsAKill) {
  const std::vector<SimNight> nights = {
      Killed({{60, "Dominik", "00 : 40 AM"}, {130, "Varnok", "02 : 05 AM"}}, {62}),
      Killed({{200, "Entity", "03 : 59 AM"}}),
      Won(480),
  };
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  // Dominik's kill at 60 was continued at 62, so it counts among the kills but not the deaths; the
  // shortest death time is therefore 130, not 60.
  EXPECT_EQ(s.deaths, (std::map<std::string, int>{{"Entity", 1}, {"Varnok", 1}}));
  EXPECT_EQ(s.kills, (std::map<std::string, int>{{"Dominik", 1}, {"Entity", 1}, {"Varnok", 1}}));
  EXPECT_EQ(s.deathHour[2], 1);
  EXPECT_EQ(s.deathHour[3], 1);
  EXPECT_EQ(s.deathTime.min, 130);
  EXPECT_EQ(s.deathTime.max, 200);
  EXPECT_EQ(s.wonLength.median, 480);
  EXPECT_EQ(s.entityKillTime.count, 1);
}

TEST(NightSummary, CountsTheContinuedKillsWhoseNextKillCameRightAfterTheSafeSeconds) {
  const std::vector<SimNight> nights = {
      // Continued at 10 and 20: the next kills come 6 s (soon) and 30 s (not soon) later.
      Killed({{9, "Varnok", "00 : 06 AM"}, {16, "Quorrin", "00 : 11 AM"}, {50, "Dominik", "00 : 33 AM"}},
             {10, 20}),
  };
  const NightSummary s = NightSummary::Of(OneBot(), nights).front();
  EXPECT_EQ(s.continued, 2);
  EXPECT_EQ(s.killedSoonAfterContinue, 1);
}

TEST(NightSummary, ReadsAClockMovedPastTheEndOfTheNightAsSix) {
  // The hour 7 in the clock text lands in slot 6.
  const NightSummary s = NightSummary::Of(OneBot(), {Killed({{400, "Entity", "07 : 01 AM"}})}).front();
  EXPECT_EQ(s.deathHour[6], 1);
}

}  // namespace
