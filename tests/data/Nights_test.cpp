// The shipped nights as the simulator plays them, over a few hundred seeds: the bands their balance keeps.
// A change to data/nights.json or to the scenes' bindings that breaks one fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontends/sim/NightSummary.h"
#include "frontends/sim/SimRunner.h"

namespace {

BotChoice Careful(const char* skill, bool continues = false) {
  BotChoice bot;
  bot.skill = *BotSkill::Named(skill);
  bot.skillName = skill;
  bot.continues = continues;
  return bot;
}

// The nights are the same at any frame rate; half-second steps play them fastest.
std::vector<NightSummary> Play(std::vector<int> nights, std::uint64_t seeds, std::vector<BotChoice> bots) {
  SimOptions options;
  options.nights = std::move(nights);
  options.lastSeed = seeds;
  options.bots = std::move(bots);
  options.step = 0.5;
  return NightSummary::Of(options, SimRunner::Run(options));
}

const NightSummary& Of(const std::vector<NightSummary>& all, const std::string& bot, int night) {
  return *std::find_if(all.begin(), all.end(),
                       [&](const NightSummary& s) { return s.bot == bot && s.night == night; });
}

// Whether the 95 % interval of the win rate reaches into [low, high]: the seeds do not show it outside.
bool WinsWithin(const NightSummary& s, double low, double high) {
  return s.winHigh >= low && s.winLow <= high;
}

// One test: the simulation is the slow part, and every band reads the same nights.
TEST(ShippedNights, KeepTheirBandsOverAFewHundredSeeds) {
#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "the balance is the data's, measured once, in the optimised build";
#endif
  // A player at a human reaction wins nine night 1s in ten and about half of the night 5s; the
  // nights get harder one after the other.
  const std::vector<NightSummary> quick = Play({1, 2, 3, 4, 5}, 150, {Careful("quick")});
  const std::vector<NightSummary> average = Play({1, 5}, 150, {Careful("average")});
  for (const auto* human : {&quick, &average}) {
    const NightSummary& first = Of(*human, human->front().bot, 1);
    const NightSummary& last = Of(*human, human->front().bot, 5);
    EXPECT_TRUE(WinsWithin(first, 0.90, 1.0)) << first.bot << " wins " << first.winRate << " of night 1";
    EXPECT_TRUE(WinsWithin(last, 0.40, 0.60)) << last.bot << " wins " << last.winRate << " of night 5";
  }
  for (int night = 2; night <= 5; ++night) {
    // Each night level with the one before it or a step harder, never clearly easier.
    EXPECT_LE(Of(quick, "quick", night).winLow, Of(quick, "quick", night - 1).winHigh) << "night " << night;
  }
  EXPECT_LT(Of(quick, "quick", 5).winHigh, Of(quick, "quick", 2).winLow);

  // A fast player still loses some night 5s to the enemies, not only to chance.
  const std::vector<NightSummary> fastNights = Play({5}, 150, {Careful("fast")});
  const NightSummary& fast = fastNights.front();
  int toEnemies = 0;
  for (const auto& [killer, count] : fast.deaths) toEnemies += killer == "Entity" ? 0 : count;
  EXPECT_GT(toEnemies, 0);

  // Every simple strategy loses nights 3 to 5.
  std::vector<BotChoice> strategies;
  for (const Strategy& strategy : Strategy::All()) {
    BotChoice bot;
    bot.strategy = &strategy;
    strategies.push_back(bot);
  }
  const std::vector<NightSummary> simple = Play({3, 4, 5}, 60, strategies);
  for (const NightSummary& s : simple) EXPECT_LE(s.winRate, 0.02) << s.bot << " on night " << s.night;

  // The random event is at most one lost night in ten of every skill: the seeds do not show more.
  for (const auto* human : {&quick, &average, &fastNights}) {
    int lost = 0, toTheEvent = 0;
    for (const NightSummary& s : *human) {
      lost += s.played - s.won;
      if (const auto it = s.deaths.find("Entity"); it != s.deaths.end()) toTheEvent += it->second;
    }
    EXPECT_LE(NightSummary::Interval95(toTheEvent, lost).first, 0.10)
        << human->front().bot << ": " << toTheEvent << " of " << lost << " lost nights";
  }

  // With every continue taken, night 5 is still a challenge at a human reaction, and each night is
  // level with the one before or a step harder.
  const std::vector<NightSummary> continued = Play({1, 2, 3, 4, 5}, 150, {Careful("average", true)});
  EXPECT_LE(Of(continued, "average", 5).winLow, 0.75) << "wins " << Of(continued, "average", 5).winRate;
  for (int night = 2; night <= 5; ++night)
    EXPECT_LE(Of(continued, "average", night).winLow, Of(continued, "average", night - 1).winHigh)
        << "night " << night << " with continues";
  EXPECT_LT(Of(continued, "average", 5).winHigh, Of(continued, "average", 2).winLow);

  // The random event kills no earlier than two minutes into a night.
  for (const auto* all : {&quick, &average, &simple}) {
    for (const NightSummary& s : *all) {
      if (s.entityKillTime.count == 0) continue;
      EXPECT_GE(s.entityKillTime.min, 120) << s.bot << " on night " << s.night;
    }
  }
}

}  // namespace
