// The simple strategies: each keeps its own state of the office and the monitor, and its beat.
#include "frontends/sim/Strategy.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"
#include "tests/scenes/NightWorld.h"

namespace {

// Runs each strategy headless for seven seconds of one seeded night and compares its traced
// presses, times included, with a fixed list. The case's name finds the strategy, BotChoice
// attaches it to the world as the player, and the trace puts its presses among the run's lines,
// where they are picked out again.
struct StrategyCase {
  const char* name;
  std::vector<std::string> presses;  // in the first 7 seconds of night 3 (its first visitor comes later)
};

// GoogleTest finds this by the argument's namespace, so it must stay beside StrategyCase; failures
// then show the name.
void PrintTo(const StrategyCase& c, std::ostream* os) {
  *os << c.name;
}

class Strategies : public testing::TestWithParam<StrategyCase> {};

TEST_P(Strategies, KeepTheirStateAndTheirBeatAndNothingElse) {
  BotChoice bot;
  bot.strategy = Strategy::Named(GetParam().name);
  ASSERT_NE(bot.strategy, nullptr);
  bot.trace = true;
  RunOptions options;
  options.scene = "Night3";
  options.seed = 1;
  // Cuts off the next beats: flip-cameras steps every 2 s and would press again at 7.1,
  // press-devices repeats every 3 s and would at 7.25.
  options.until = 7;
  options.dataDir = NightWorld::DataDir().string();
  options.player = [bot](engine::World& world) { return bot.Attach(world); };
  std::vector<std::string> presses;
  for (const std::string& line : HeadlessRun::Run(options).lines) {
    if (const std::size_t at = line.find(" bot: "); at != std::string::npos) presses.push_back(line);
  }
  EXPECT_EQ(presses, GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Strategies,
    testing::Values(StrategyCase{"one-camera", {"0.500 bot: monitor", "1.100 bot: camera 1"}},
                    StrategyCase{"lamp-only", {"0.500 bot: lamp"}},
                    StrategyCase{"quiet-lit", {"0.500 bot: lamp", "0.650 bot: generator"}},
                    StrategyCase{"flip-cameras",
                                 {"0.500 bot: monitor", "1.100 bot: camera 1", "3.100 bot: camera 2",
                                  "5.100 bot: camera 3"}},
                    StrategyCase{
                        "press-devices",
                        {"0.500 bot: lamp", "0.650 bot: generator", "1.250 bot: call", "1.400 bot: dog",
                         "1.550 bot: buy", "4.250 bot: call", "4.400 bot: dog", "4.550 bot: buy"}},
                    StrategyCase{"idle-continue", {}}, StrategyCase{"idle-luck", {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so
      // "lamp-only" becomes "lamp_only".
      for (char& c : name) c = c == '-' ? '_' : c;
      return name;
    });

TEST(Strategy, IsFoundByItsNameAndOnlyByIt) {
  // Compares addresses: Named must point into the list All gives, not at a copy.
  for (const Strategy& strategy : Strategy::All()) EXPECT_EQ(Strategy::Named(strategy.name), &strategy);
  EXPECT_EQ(Strategy::Named("sit-still"), nullptr);
}

}  // namespace
