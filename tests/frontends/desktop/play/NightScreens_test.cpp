// The night's screens laid out on the canvas: kill screens keep their face free, the pause screen's parts
// stand apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "frontends/desktop/UiLayout.h"
#include "frontends/desktop/play/GameScenes.h"
#include "game/night/KillerManager.h"
#include "scenes/PlayerActions.h"

namespace {

// Checks the layout by geometry alone, without drawing: the active scene is laid out into boxes on
// the canvas, and the tests compare those boxes. Nodes() builds a fresh layout on each call, so it
// has to be called after the action and the short Wait that bring a screen up. Under and the
// parent's name pick out the parts that belong to the screen in question, and Overlap decides
// whether two of them collide.
std::filesystem::path TestDir(const std::string& name) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "screens" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The comparisons are strict, so boxes that only touch don't overlap: one from 200 to 300 is clear
// of a face that starts at 300.
bool Overlap(const desktop::Box& a, const desktop::Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The walk starts at the object itself, so an object bearing the name counts as under it. A null
// object gives false.
bool Under(const engine::GameObject* object, const std::string& ancestor) {
  for (const engine::GameObject* o = object; o; o = o->parent())
    if (o->name == ancestor) return true;
  return false;
}

class NightScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(
        TestDir(::testing::UnitTest::GetInstance()->current_test_info()->name()).string());
    desktop::RegisterGameScenes(world.scenes());
    world.scenes().LoadNow("Night3");
    Wait(0.2);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // The nodes are returned by value and outlive the local layout, but their object pointers lead
  // into the scene and are good only as long as its objects live.
  std::vector<desktop::UiNode> Nodes() {
    desktop::UiLayout layout;
    layout.Build(*world.scenes().Active(), 0);
    return layout.Nodes();
  }

  engine::World world{3};
  PlayerActions actions{world};
};

TEST_F(NightScreensTest, EveryKillScreensButtonsStandBesideTheFaceAndAreThumbSized) {
  // The faces of the kill pictures fill the middle of the screen, top to bottom.
  const desktop::Box face{300, 0, 680, 720};
  using E = Enemies::Enemy;
  for (E kind : {E::Varnok, E::John, E::Quorrin, E::Dominik, E::Entity}) {
    KillerManager* killer = KillerManager::singleton().Get();
    ASSERT_NE(killer, nullptr);
    killer->Kill(kind);
    Wait(0.1);
    int buttons = 0;
    for (const desktop::UiNode& node : Nodes()) {
      if (!node.object->GetComponent<engine::Button>() || !Under(node.object, "KillControls")) continue;
      ++buttons;
      // The face box spans the full height from x 300 to 980, so a button on the canvas passes
      // only within the 300 columns on either side.
      EXPECT_FALSE(Overlap(node.box, face)) << node.object->name << " covers the face";
      EXPECT_GE(node.box.w, 60.0f) << node.object->name;
      EXPECT_GE(node.box.h, 60.0f) << node.object->name;
    }
    // The exact count keeps the loop from passing with no button found at all.
    EXPECT_EQ(buttons, 4) << "continue, try your luck, retry and menu";
    killer->UnKill();
    Wait(5.2);  // past the safe mode
  }
}

TEST_F(NightScreensTest, ThePauseScreensTitleSlidersAndButtonsDoNotOverlap) {
  ASSERT_TRUE(actions.Pause());
  Wait(0.1);
  std::vector<desktop::UiNode> parts;
  // Direct children only: a slider's inner pieces lie within the slider and would be reported as
  // overlapping it. The parent is tested first because a root object has none.
  for (const desktop::UiNode& node : Nodes())
    if (node.object->parent() && node.object->parent()->name == "PausePanel") parts.push_back(node);
  ASSERT_GE(parts.size(), 6u) << "a title, three sliders and two buttons";
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(Overlap(parts[i].box, parts[j].box))
          << parts[i].object->name << " and " << parts[j].object->name << " overlap";
}

}  // namespace
