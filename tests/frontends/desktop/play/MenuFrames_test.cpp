// The menu, its settings and the extras gallery drawn as a player sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/SoftwareFrame.h"
#include "frontends/desktop/play/GameScenes.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"

namespace {

using desktop::SoftwareFrame;

// Starts the game through the same StartGame call for each test and compares software-rendered
// pictures taken before and after a player's action. The save folder is named after the running
// test and emptied first, so settings saved by an earlier run can't change the result. Start runs
// past the fade, since a picture taken during it would be darker than the scene. The frame rate
// test draws nothing: it presents frames and taps on the widgets found in them.
class MenuFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("NIGHTDESK_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                     "desktop" / info->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
  }
  void Start(const std::string& scene) {
    ASSERT_NE(desktop::StartGame(world, scene), nullptr);
    Wait(1.5);  // past the opening fade
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }

  engine::World world{9};
  PlayerActions actions{world};
};

TEST_F(MenuFramesTest, TheMenuIsTheFirstSceneAndDrawsItsTitleAndButtons) {
  Start("");
  EXPECT_EQ(world.scenes().ActiveSceneName(), "BaseMenu");
  SoftwareFrame frame;
  frame.Render(world);
  EXPECT_GT(frame.Brightness(0, 0, 1280, 720), 3.0);
  EXPECT_GT(frame.Renderer().Layout().Nodes().size(), 5u);
}

TEST_F(MenuFramesTest, OpeningTheSettingsDimsTheMenuUnderThePanel) {
  Start("BaseMenu");
  // Two frames, because Difference needs both pictures at once and each object keeps the one it
  // rendered.
  SoftwareFrame menu, settings;
  menu.Render(world);
  ASSERT_TRUE(actions.Settings());
  Wait(1.0);
  settings.Render(world);
  EXPECT_GT(menu.Difference(settings), 4.0);
}

TEST_F(MenuFramesTest, TheExtrasGalleryShowsAnotherPictureOnTheNextPage) {
  Start("Test");
  SoftwareFrame first, second;
  first.Render(world);
  ASSERT_TRUE(actions.Next());
  Wait(0.2);
  second.Render(world);
  EXPECT_GT(first.Difference(second), 2.0);
}

TEST_F(MenuFramesTest, TappingTheFrameRateListAndAnOptionSetsTheFrameRate) {
  Start("BaseMenu");
  ASSERT_TRUE(actions.Settings());
  Wait(1.0);
  present::FramePresenter presenter(world);
  present::Frame shown;
  presenter.Present(shown);
  // Points into the frame's widgets, so it is good only until the next Present into the same
  // frame; the tap below is its last use.
  const present::Widget* list = nullptr;
  for (const present::Widget& w : shown.widgets)
    if (w.kind == present::WidgetKind::Dropdown && shown.Text(w.caption) == "60") list = &w;
  ASSERT_NE(list, nullptr);
  present::TapInput& input = presenter.Input();
  ASSERT_TRUE(input.Press(shown, list->rect.x + 10, list->rect.y + 10, true));
  // The tap changes the input's state, not the frame already presented. The open list and its
  // options appear only after presenting again.
  presenter.Present(shown);
  ASSERT_TRUE(shown.list.open);
  int option = -1;
  // The open list's options are a run inside listOptions that begins at firstOption. The index
  // kept here counts from the start of that run, which is what the row position below needs.
  for (std::uint32_t i = 0; i < shown.list.optionCount; ++i)
    if (shown.Text(shown.listOptions[shown.list.firstOption + i]) == "30") option = static_cast<int>(i);
  ASSERT_GE(option, 0);
  const present::Rect& rows = shown.list.rect;
  // Aims 20 below the top edge of the chosen row. With rows 40 high, option 2 is tapped at 2 * 40
  // + 20 = 100, the middle of the band from 80 to 120.
  input.Press(shown, rows.x + 20, rows.y + static_cast<float>(option) * shown.list.rowHeight + 20, true);
  EXPECT_EQ(world.platform().TargetFrameRate(), 30);
}

}  // namespace
