// The save tool on a save the game itself wrote: every record it holds belongs to a preference it lists.
#include "frontends/cli/SaveTool.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "frontends/sim/BotPlayer.h"
#include "tests/scenes/GameWorld.h"

namespace {

// What `nightdesk save show` prints for the folder.
std::string Shown(const std::filesystem::path& dir) {
  // The output goes to std::cout, so its buffer is swapped for a local one while the tool runs. It
  // must be put back before the return, because `out` dies with the function and std::cout would
  // be left pointing at it.
  std::ostringstream out;
  std::streambuf* before = std::cout.rdbuf(out.rdbuf());
  SaveToolOptions options;
  options.dataDir = dir.string();
  SaveTool::Run(options);
  std::cout.rdbuf(before);
  return out.str();
}

TEST(SaveTool, ShowDecodesEveryRecordOfASaveWrittenAfterAWholeNightAndASettingsChange) {
  const auto dir = GameWorld::FreshDataDir();
  {
    // The inner scope ends the game before the folder is read, so the tool sees just what reached
    // the disk.
    GameWorld game(dir, 11, nullptr, "Night1");
    BotPlayer::Settings settings;
    settings.continues = BotPlayer::Continues::Continue;
    BotPlayer::Attach(game.world, settings);
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Look().Shows(present::Screen::Win); }, 359 * 1.4 + 30, 1.0 / 30));
    ASSERT_TRUE(game.actions.Menu());
    ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 2));
    ASSERT_TRUE(game.actions.Settings());
    ASSERT_TRUE(game.actions.Toggle("captions"));
    ASSERT_TRUE(game.actions.Volume("music", 0.5));
    ASSERT_TRUE(game.actions.FrameRate(30));
    ASSERT_TRUE(game.actions.Close());
    ASSERT_TRUE(game.actions.Supplies());
    game.Advance(2);
    game.world.SendApplicationPause(true);
  }
  const std::string shown = Shown(dir);
  EXPECT_EQ(shown.find("not recognised"), std::string::npos) << shown;
  // Each value comes from a step above: winning Night1 moves the night to 2, one toggle in a fresh
  // folder turns captions on, and the music volume, frame rate and supply order are as set from
  // the menu.
  for (const char* line : {"currentNight (int): 2", "Captions (bool): true", "MusicVolume (float): 0.5",
                           "FrameRate (int): 30", "Supply ordered (bool): true"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
}

}  // namespace
