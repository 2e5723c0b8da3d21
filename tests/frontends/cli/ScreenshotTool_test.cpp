// `nightdesk screenshot` draws the night the actions lead to into a PNG file, headless, and keeps to a
// save folder of its own.
#include "frontends/cli/ScreenshotTool.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives a test an empty folder under NIGHTDESK_TEST_TMP, or under the system's temporary folder
// when that is not set. Leftovers of an earlier run are deleted first, so an old picture cannot
// pass for a new one.
std::filesystem::path TestDir(const std::string& name) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "screenshot" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class ScreenshotToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so the tests of this fixture do not share one.
    dataDir = TestDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  std::filesystem::path dataDir;
};

TEST_F(ScreenshotToolTest, WritesThePictureOfTheNightAndRefusesAnUnknownSceneOrAction) {
  ScreenshotOptions options;
  options.scene = "Night1";
  options.out = (dataDir / "monitor.png").string();
  options.actions = "wait 0.5, monitor, wait 1.5, camera 2, wait 0.5";
  options.dataDir = dataDir.string();
  ASSERT_EQ(ScreenshotTool::Take(options), 0);
  // Only a floor on the size, which an empty or barely started file would miss; the pixels are not
  // looked at.
  EXPECT_GT(std::filesystem::file_size(options.out), 10000u);
  options.scene = "NoSuchScene";
  EXPECT_NE(ScreenshotTool::Take(options), 0);
  // The scene is valid again, so the refusal below can only come from "dance", although the action
  // before it is a good one.
  options.scene = "Night1";
  options.actions = "monitor, dance";
  EXPECT_NE(ScreenshotTool::Take(options), 0);
}

TEST_F(ScreenshotToolTest, WithoutASaveFolderOfItsOwnItLeavesThePlayersSaveAlone) {
  const auto own = dataDir / "own", tmp = dataDir / "tmp";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(tmp);
  // The content is plain text and not a save, so even a harmless-looking rewrite would show up in
  // the comparison.
  std::ofstream(own / "data.json") << "the player's progress";
  const char* oldOwn = std::getenv("NIGHTDESK_DATA_DIR");
  const char* oldTmp = std::getenv("TMPDIR");
  // Copied into strings because setenv may invalidate what getenv returned. The old pointers are
  // used afterwards only to tell an unset variable from an empty one.
  const std::string keptOwn = oldOwn ? oldOwn : "", keptTmp = oldTmp ? oldTmp : "";
  setenv("NIGHTDESK_DATA_DIR", own.c_str(), 1);
  setenv("TMPDIR", tmp.c_str(), 1);

  // dataDir is left unset on purpose: the tool then has to find a place for its save by itself,
  // with both folders it might turn to under watch.
  ScreenshotOptions options;
  options.scene = "Night1";
  options.out = (dataDir / "office.png").string();
  options.actions = "lamp, wait 0.5";
  const int code = ScreenshotTool::Take(options);
  // Put back before the first ASSERT, which leaves the test on failure and would pass the changed
  // environment on to later tests.
  oldOwn ? setenv("NIGHTDESK_DATA_DIR", keptOwn.c_str(), 1) : unsetenv("NIGHTDESK_DATA_DIR");
  oldTmp ? setenv("TMPDIR", keptTmp.c_str(), 1) : unsetenv("TMPDIR");

  ASSERT_EQ(code, 0);
  std::ifstream file(own / "data.json");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the player's progress");
  EXPECT_FALSE(std::filesystem::exists(own / "data.json.bak"));
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the picture's throwaway save folder is gone";
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(ScreenshotToolTest, APictureShowsWhatTheFramesBeforeItLeftOnScreen) {
  // Varnok's footsteps start at 28 s of this night: their caption is still up half a second later, for a
  // player who keeps captions on and not for one who does not.
  const auto plain = dataDir / "plain", captioned = dataDir / "captioned";
  std::filesystem::create_directories(plain);
  std::filesystem::create_directories(captioned);
  {
    // Used only to prepare a save that has captions on, and gone again before the first picture is
    // taken.
    engine::World editor;
    const std::string save = (captioned / "data.json").string();
    Core::SaveFileStore::Load(save);
    PlayerPrefsSafe::SetInt("Captions", 1);
    Core::SaveFileStore::Write(save);
  }
  ScreenshotOptions options;
  options.scene = "Night1";
  // Both runs use the same seed and actions, which leaves the captions preference as the intended
  // difference.
  options.seed = 3;
  options.actions = "wait 28.5";
  std::string pictures[2];
  for (int i = 0; i < 2; ++i) {
    // Round 0 uses the empty folder and round 1 the one with captions switched on.
    options.dataDir = (i ? captioned : plain).string();
    options.out = (dataDir / ("shot" + std::to_string(i) + ".png")).string();
    ASSERT_EQ(ScreenshotTool::Take(options), 0);
    pictures[i] = Contents(options.out);
  }
  // The files are compared byte by byte; equal ones would mean the caption never reached the
  // picture.
  EXPECT_NE(pictures[0], pictures[1]);
}

}  // namespace
