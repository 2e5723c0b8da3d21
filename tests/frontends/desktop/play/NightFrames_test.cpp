// The shipped nights drawn as a player sees them, through the player's own actions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/SoftwareFrame.h"
#include "frontends/desktop/play/GameScenes.h"
#include "frontends/desktop/play/Screenshot.h"
#include "frontends/sim/PlayerObserver.h"
#include "game/night/KillerManager.h"
#include "scenes/PlayerActions.h"

namespace {

using desktop::SoftwareFrame;

// Renders whole nights in software and judges them by brightness and by how far two pictures
// differ, so the thresholds are loose bounds and not exact images. The fixture loads Night1 into a
// world whose save folder TestDir has just emptied, and tests move it on with the player's actions
// and Wait. The screenshot tests work differently: Take gets only options, runs the scene and
// script they name, and is judged by its return code and the files it leaves behind. TestDir
// deletes whatever the named folder held, so two tests must not share a name.
std::filesystem::path TestDir(const std::string& name) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "desktop" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class NightFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = TestDir(info->name());
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dataDir.string());
    desktop::RegisterGameScenes(world.scenes());
    world.scenes().LoadNow("Night1");
    Wait(0.2);
  }
  void Wait(double seconds) {
    // The fraction of a frame is dropped: 0.2 seconds gives 12 steps, while anything under a
    // sixtieth gives none.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // The monitor's screen as it stands in front of the eye at the monitor pose.
  static double Monitor(const SoftwareFrame& a, const SoftwareFrame& b) {
    return a.Difference(b, 300, 180, 680, 400, 3);
  }

  std::filesystem::path dataDir;
  engine::World world{11};
  PlayerActions actions{world};
  PlayerObserver observer{world};
};

TEST_F(NightFramesTest, TheOfficeAtNightIsDarkButShowsTheRoomAndTheClock) {
  SoftwareFrame frame;
  frame.Render(world);
  // The mean over the whole canvas is also the yardstick for the clock below, whose corner has to
  // be brighter than the picture at large.
  const double mean = frame.Brightness(0, 0, 1280, 720);
  EXPECT_GT(mean, 2.0);
  EXPECT_LT(mean, 90.0);
  EXPECT_GT(frame.Renderer().LastPolygonCount(), 50u);
  EXPECT_GT(frame.Brightness(1000, 20, 260, 60), mean);  // the clock's white digits, top right
}

TEST_F(NightFramesTest, TurningToTheMonitorMovesTheViewAndCameraThreeAndFourDiffer) {
  SoftwareFrame office, three, four;
  office.Render(world);
  ASSERT_TRUE(actions.Monitor());
  Wait(2.0);
  ASSERT_TRUE(actions.Camera(3));
  Wait(0.6);
  three.Render(world);
  EXPECT_GT(office.Difference(three), 4.0);
  ASSERT_TRUE(actions.Camera(4));
  Wait(0.6);
  four.Render(world);
  EXPECT_GT(Monitor(three, four), 3.0);
}

TEST_F(NightFramesTest, EachKillScreenIsUnmistakable) {
  using E = Enemies::Enemy;
  // Held by pointer, so a growing vector moves pointers and leaves the rendered frames where they
  // are.
  std::vector<std::unique_ptr<SoftwareFrame>> shots;
  for (E kind : {E::Varnok, E::John, E::Quorrin, E::Dominik, E::Entity}) {
    KillerManager* killer = KillerManager::singleton().Get();
    ASSERT_NE(killer, nullptr);
    killer->Kill(kind);
    Wait(0.1);
    shots.push_back(std::make_unique<SoftwareFrame>());
    shots.back()->Render(world);
    killer->UnKill();
    Wait(5.2);  // past the safe mode
  }
  // Compares each pair once: five screens give ten comparisons.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(shots[i]->Difference(*shots[j]), 8.0) << "kill screens " << i << " and " << j;
}

TEST_F(NightFramesTest, TheScreenshotCommandWritesThePictureOfTheNight) {
  desktop::ScreenshotOptions options;
  options.scene = "Night1";
  options.out = (dataDir / "monitor.png").string();
  options.actions = "wait 0.5, monitor, wait 1.5, camera 2, wait 0.5";
  options.dataDir = dataDir.string();
  ASSERT_EQ(desktop::Screenshot::Take(options), 0);
  EXPECT_GT(std::filesystem::file_size(options.out), 10000u);
  options.scene = "NoSuchScene";
  EXPECT_NE(desktop::Screenshot::Take(options), 0);
  // The valid scene is put back so that only the unknown word "dance" can make this last call
  // fail.
  options.scene = "Night1";
  options.actions = "monitor, dance";
  EXPECT_NE(desktop::Screenshot::Take(options), 0);
}

TEST_F(NightFramesTest, AScreenshotWithoutASaveFolderOfItsOwnLeavesThePlayersSaveAlone) {
  const auto own = dataDir / "own", tmp = dataDir / "tmp";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(tmp);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // screenshot runs.
  std::ofstream(own / "data.json") << "the player's progress";
  const char* oldOwn = std::getenv("NIGHTDESK_DATA_DIR");
  const char* oldTmp = std::getenv("TMPDIR");
  // Copied because setenv may invalidate what getenv returned. The old pointers serve afterwards
  // only to tell an unset variable from an empty one.
  const std::string keptOwn = oldOwn ? oldOwn : "", keptTmp = oldTmp ? oldTmp : "";
  setenv("NIGHTDESK_DATA_DIR", own.c_str(), 1);
  setenv("TMPDIR", tmp.c_str(), 1);

  // dataDir is left unset here, which is the case under test: the screenshot has to find a save
  // folder by itself while the player's own is within reach.
  desktop::ScreenshotOptions options;
  options.scene = "Night1";
  options.out = (dataDir / "office.png").string();
  options.actions = "lamp, wait 0.5";
  const int code = desktop::Screenshot::Take(options);
  // Both variables are restored before the first ASSERT, since a failed one returns at once and
  // would leave later tests with these folders.
  oldOwn ? setenv("NIGHTDESK_DATA_DIR", keptOwn.c_str(), 1) : unsetenv("NIGHTDESK_DATA_DIR");
  oldTmp ? setenv("TMPDIR", keptTmp.c_str(), 1) : unsetenv("TMPDIR");

  ASSERT_EQ(code, 0);
  std::ifstream file(own / "data.json");
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the player's progress");
  EXPECT_FALSE(std::filesystem::exists(own / "data.json.bak"));
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the picture's throwaway save folder is gone";
}

TEST(ScreenshotScriptTest, AScriptLastsAsLongAsItsWaitsTrailingOnesIncluded) {
  // Only waits count: 3 + 1 + 1 = 5, with the monitor and camera commands adding nothing. The last
  // line shows that case and surrounding spaces don't matter.
  EXPECT_DOUBLE_EQ(desktop::Screenshot::ScriptLength("wait 3,monitor,wait 1,camera 3,wait 1"), 5.0);
  EXPECT_DOUBLE_EQ(desktop::Screenshot::ScriptLength("monitor"), 0.0);
  EXPECT_DOUBLE_EQ(desktop::Screenshot::ScriptLength(" WAIT 2.5 , lamp"), 2.5);
}

}  // namespace
