// Playing a replay back: the save its night starts from.
#include "frontends/sim/ReplayRun.h"

#include <gtest/gtest.h>

#include "game/menu/SupplyDrop.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/scenes/GameWorld.h"

namespace {

// A save that already holds night 4 gets the spare continue from ReplayRun::Options, then is
// loaded from disk to show both values.
TEST(ReplayRun, GivesTheSpareContinueInAGivenSaveFolderWithoutLosingWhatItHeld) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("currentNight", 4); });
  Replay replay;
  replay.scene = "Night4";
  replay.spareContinue = true;
  const RunOptions options = ReplayRun::Options(replay, dir.string());
  EXPECT_EQ(options.dataDir, dir.string());
  engine::World reader;
  Core::SaveFileStore::Load((dir / "data.json").string());
  // The fallbacks, 0 and 1, differ from the expected 1 and 4, so a missing key fails.
  EXPECT_EQ(PlayerPrefsSafe::GetInt(SupplyDrop::kSpare, 0), 1);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 1), 4);
}

}  // namespace
