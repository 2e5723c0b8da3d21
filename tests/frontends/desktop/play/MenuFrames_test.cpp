// The menu, its settings and the extras gallery drawn as a player sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Dropdown.h"
#include "frontends/desktop/SoftwareFrame.h"
#include "frontends/desktop/UiInput.h"
#include "frontends/desktop/UiLayout.h"
#include "frontends/desktop/play/GameScenes.h"
#include "scenes/PlayerActions.h"

namespace {

using desktop::SoftwareFrame;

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
  desktop::UiLayout layout;
  layout.Build(*world.scenes().Active(), 0);
  const desktop::UiNode* list = nullptr;
  for (const desktop::UiNode& node : layout.Nodes()) {
    const auto* dropdown = node.object->GetComponent<engine::Dropdown>();
    if (dropdown && dropdown->CaptionText() == "60") list = &node;
  }
  ASSERT_NE(list, nullptr);
  desktop::UiInput input;
  ASSERT_TRUE(input.Press(layout, list->box.x + 10, list->box.y + 10, true));
  ASSERT_NE(input.OpenDropdown(), nullptr);
  int option = -1;
  for (int i = 0; i < static_cast<int>(input.OpenDropdown()->options.size()); ++i)
    if (input.OpenDropdown()->options[static_cast<std::size_t>(i)] == "30") option = i;
  ASSERT_GE(option, 0);
  const desktop::Box row = input.OptionBox(option);
  input.Press(layout, row.x + 20, row.y + 20, true);
  EXPECT_EQ(world.platform().TargetFrameRate(), 30);
}

}  // namespace
