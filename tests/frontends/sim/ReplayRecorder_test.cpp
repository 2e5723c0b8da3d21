// Recording a night as a frontend plays it, and playing the recording back to the same night.
#include "frontends/sim/ReplayRecorder.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "frontends/sim/BotPlayer.h"
#include "frontends/sim/HeadlessRun.h"
#include "frontends/sim/ReplayRun.h"
#include "game/menu/SupplyDrop.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/scenes/GameWorld.h"

namespace {

using K = PlayerAction::Kind;

// What a player does in the night, by seconds since it began: the office, then the cameras, round and
// round, turning back every so often; and the continue whenever a kill screen is up.
struct Hands {
  std::vector<std::pair<double, PlayerAction>> plan;
  std::size_t next = 0;

  Hands() {
    plan = {{0.7, K::Lamp}, {1.4, K::Monitor}};
    for (int round = 0; round < 40; ++round) {
      const double t = 2.1 + round * 5.3;
      for (int c = 0; c < 3; ++c) plan.push_back({t + c * 1.1, PlayerAction{K::Camera, (round + c) % 6 + 1}});
      plan.push_back({t + 3.6, K::Armchair});
      // Every fifth round the game is sent away, and every fifth another window comes in front of it.
      const bool away = round % 5 == 4, behind = round % 5 == 2;
      plan.push_back({t + 4.4, away ? K::Background : behind ? K::Unfocus : K::Monitor});
      if (away || behind) {
        plan.push_back({t + 4.6, away ? K::Foreground : K::Refocus});
        plan.push_back({t + 4.8, K::Resume});
        plan.push_back({t + 5.0, K::Monitor});
      }
    }
  }
};

// The save controller's lines tell of the save file, which a night played from the menu and its replay
// find in different states; every other line is the night's.
bool SaveLine(const std::string& text) {
  return text.find("{GameLog}") != std::string::npos || text.find("Json") != std::string::npos;
}

// A night played the way the desktop plays one: frames of 1/60 s, and between frames the inputs whose
// time has come, taken with the player's controls. Returns the night's game lines, timed from its start.
std::vector<std::string> PlayLikeAFrontend(GameWorld& game, engine::Duration start, double seconds) {
  Hands hands;
  const engine::Duration end = start + engine::Seconds(seconds);
  while (game.world.RealTime() < end) {
    game.world.Advance(engine::Seconds(1.0 / 60));
    const double now = engine::ToSeconds(game.world.RealTime() - start);
    if (game.Look().killer != present::EnemyKind::None) game.actions.Continue();
    while (hands.next < hands.plan.size() && hands.plan[hands.next].first <= now)
      game.actions.Perform(hands.plan[hands.next++].second);
  }
  std::vector<std::string> lines;
  for (const engine::LogLine& line : game.world.log().Lines()) {
    if (line.realTime < start || SaveLine(line.text)) continue;
    lines.push_back(fmt::format("{:.3f} {}", engine::ToSeconds(line.realTime - start), line.text));
  }
  return lines;
}

// The replay's night, its game lines only, up to `seconds`.
std::vector<std::string> PlayBack(const Replay& replay, double seconds) {
  RunOptions options = ReplayRun::Options(replay, GameWorld::FreshDataDir().string());
  options.until = seconds;
  std::vector<std::string> lines;
  for (const std::string& line : HeadlessRun::Run(options).lines) {
    if (line.find(" > ") != std::string::npos || SaveLine(line)) continue;
    if (line.starts_with("running at") || line.starts_with("killed by") || line.starts_with("won at"))
      continue;
    lines.push_back(line);
  }
  return lines;
}

TEST(ReplayRecorder, ANightPlayedFromTheMenuLikeAFrontendPlaysBackToTheSameLines) {
  GameWorld game(GameWorld::FreshDataDir(), 29);
  std::optional<Replay> kept;
  ReplayRecorder::Attach(game.world, [&](const Replay& replay) { kept = replay; });
  engine::Duration start{};
  game.world.scenes().OnSceneBuilding([&](engine::Scene&) { start = game.world.RealTime(); });
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Skip());
  ASSERT_TRUE(game.AdvanceToScene("Night1", 5));
  const std::vector<std::string> played = PlayLikeAFrontend(game, start, 210);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->scene, "Night1");
  EXPECT_GT(kept->inputs.size(), 100u);
  // The night went through kills and continues, system pauses and resumes.
  ASSERT_NE(std::find_if(played.begin(), played.end(),
                         [](const std::string& l) { return l.ends_with(" Game UnOver"); }),
            played.end());
  EXPECT_EQ(PlayBack(*kept, 210), played);
}

TEST(ReplayRecorder, TellsWhereTheWorldsNumbersStoodAsTheNightBeganAndNotesAWaitingSpareContinue) {
  struct Start {
    std::uint64_t seed = 0, draws = 0, drawnThen = 0;
  };
  const auto startOf = [](std::uint64_t worldSeed, bool spare) {
    const auto dir = GameWorld::FreshDataDir();
    if (spare) GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt(SupplyDrop::kSpare, 1); });
    GameWorld game(dir, worldSeed);
    game.Advance(3);  // the menu draws numbers of its own
    std::optional<Replay> kept;
    ReplayRecorder::Attach(game.world, [&](const Replay& replay) { kept = replay; });
    Start start;
    game.world.scenes().OnSceneBuilding(
        [&](engine::Scene&) { start.drawnThen = game.world.random().Drawn(); });
    game.world.scenes().LoadNow("Night2");
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->spareContinue, spare);
    if (kept) std::tie(start.seed, start.draws) = std::pair{kept->seed, kept->draws};
    return start;
  };
  const Start start = startOf(5, false);
  EXPECT_EQ(start.seed, 5u) << "the seed the world was given";
  EXPECT_GT(start.draws, 0u);
  EXPECT_EQ(start.draws, start.drawnThen);
  EXPECT_EQ(startOf(5, true).draws, start.draws);
}

// A night that a simulation lost must be the night its recording keeps.
TEST(ReplayRecorder, ARecordedNightIsTheNightItWouldHaveBeenUnrecordedAndPlaysBackToIt) {
  for (const std::uint64_t seed : {5ull, 17ull, 40ull}) {
    RunOptions options;
    options.scene = "Night5";
    options.seed = seed;
    options.until = 240;
    options.player = [](engine::World& world) { return BotPlayer::Attach(world); };
    const std::vector<std::string> unrecorded = HeadlessRun::Run(options).lines;
    std::optional<Replay> kept;
    options.beforeStart = [&kept](engine::World& world) {
      ReplayRecorder::Attach(world, [&kept](const Replay& replay) { kept = replay; });
    };
    EXPECT_EQ(HeadlessRun::Run(options).lines, unrecorded) << "seed " << seed;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->seed, seed);
    EXPECT_EQ(kept->draws, 0u) << "the night is the world's first scene";
  }
}

TEST(ReplayRecorder, EndsTheReplayWhenThePlayerLeavesTheNightWithoutRecordingTheWayOut) {
  GameWorld game(GameWorld::FreshDataDir(), 3, nullptr, "Night1");
  std::vector<Replay> kept;
  ReplayRecorder::Attach(game.world, [&](const Replay& replay) { kept.push_back(replay); });
  game.world.scenes().LoadNow("Night1");
  ASSERT_TRUE(game.actions.Lamp());
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.Menu());
  game.AdvanceToScene("BaseMenu", 5);
  ASSERT_FALSE(kept.empty());
  const Replay& last = kept.back();
  ASSERT_EQ(last.inputs.size(), 2u);
  EXPECT_EQ(last.inputs[0].action.kind, K::Lamp);
  EXPECT_EQ(last.inputs[1].action.kind, K::Pause);
}

}  // namespace
