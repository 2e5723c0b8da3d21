// The night's screens laid out on the canvas, as the frame model places them: kill screens keep their face
// free, the pause screen's parts stand apart and hide the night behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "game/night/KillerManager.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/JumpScarePresenter.h"
#include "tests/game/TestFolder.h"

namespace {

// The object itself counts too, and a null object is under nothing.
bool Under(const engine::GameObject* object, const std::string& ancestor) {
  for (const engine::GameObject* o = object; o; o = o->parent())
    if (o->name == ancestor) return true;
  return false;
}

class NightScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetKeepLines(false);
    // The save folder is set before the night is loaded, so the test reads and writes its own
    // folder.
    world.platform().SetPersistentDataPath(save.path());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow("Night3");
    Wait(0.2);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // The widgets shown now, each with the object it stands for.
  std::vector<present::Widget> Widgets() {
    // Hands out a copy, so a list taken earlier stays as it was when the shared frame is drawn
    // again.
    presenter.Present(frame);
    return frame.widgets;
  }

  gametest::TestFolder save{"screens"};
  // The members below are built from the world, so it has to stay declared above them. That also
  // makes it outlive them.
  engine::World world{3};
  PlayerActions actions{world};
  present::FramePresenter presenter{world};
  present::Frame frame;
};

TEST_F(NightScreensTest, EveryKillScreensButtonsStandBesideTheFaceAndAreThumbSized) {
  // The faces of the kill pictures fill the middle of the screen, top to bottom.
  const present::Rect face{300, 0, 680, 720};
  using E = Enemies::Enemy;
  for (E kind : {E::Varnok, E::John, E::Quorrin, E::Dominik, E::Entity}) {
    KillerManager* killer = KillerManager::singleton().Get();
    ASSERT_NE(killer, nullptr);
    killer->Kill(kind);
    Widgets();  // the killer's lunge, then its kill screen
    // A tenth of a second longer than the lunge, so the widgets read next belong to the kill
    // screen that follows it.
    Wait(present::JumpScarePresenter::kLungeSeconds + 0.1);
    int buttons = 0;
    for (const present::Widget& w : Widgets()) {
      const engine::GameObject* object = w.target.Get();
      // Other widgets are skipped, so the rules for room and size apply to the kill screen's own
      // buttons.
      if (w.kind != present::WidgetKind::Button || !Under(object, "KillControls")) continue;
      ++buttons;
      EXPECT_FALSE(w.rect.Overlaps(face)) << object->name << " covers the face";
      EXPECT_GE(w.rect.w, 60.0f) << object->name;
      EXPECT_GE(w.rect.h, 60.0f) << object->name;
    }
    // Without the count a screen with no buttons would pass, as the checks above would have had
    // nothing to look at.
    EXPECT_EQ(buttons, 4) << "continue, try your luck, retry and menu";
    killer->UnKill();
    // The same night serves for the next killer in the list, so the safe mode has to be over
    // before another kill is ordered.
    Wait(5.2);  // past the safe mode
  }
}

TEST_F(NightScreensTest, ThePauseScreensTitleSlidersAndButtonsDoNotOverlapAndStayOnTheCanvas) {
  ASSERT_TRUE(actions.Pause());
  Wait(0.1);
  std::vector<present::Widget> parts;
  // Takes direct children of the panel only. The pieces of a slider lie within the slider and
  // would count as overlapping it.
  for (const present::Widget& w : Widgets())
    if (const engine::GameObject* o = w.target.Get(); o && o->parent() && o->parent()->name == "PausePanel")
      parts.push_back(w);
  // Asserted, because the loops below prove nothing about a panel whose parts were not found.
  ASSERT_GE(parts.size(), 7u) << "a title, three sliders and three buttons";
  // Starting at `i + 1` compares each pair once and no part with itself: seven parts make 21
  // pairs.
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect))
          << parts[i].target->name << " and " << parts[j].target->name << " overlap";
  for (const present::Widget& w : parts)
    EXPECT_LE(w.rect.y + w.rect.h, present::kCanvasHeight) << w.target->name;
}

TEST_F(NightScreensTest, APausedNightHidesTheOfficeAndTheFeedBehindAnOpaqueScreen) {
  ASSERT_TRUE(actions.Monitor());
  // Gives the turn to the monitor time to finish before a camera is chosen.
  Wait(1);
  ASSERT_TRUE(actions.Camera(2));
  ASSERT_TRUE(actions.Pause());
  const std::vector<present::Widget> shown = Widgets();
  // Reads the frame that `Widgets()` has just filled, so it has to come after that call.
  ASSERT_TRUE(frame.Shows(present::Screen::Pause));
  const present::Rect canvas{0, 0, present::kCanvasWidth, present::kCanvasHeight};
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const present::Widget& w) {
    // All three must hold for one widget: a picture over part of the canvas, or one with an alpha
    // of 0.99, would let the night show.
    return w.hasImage && w.rect == canvas && w.fill.a >= 1.0f;
  })) << "nothing of the feed shows through";
}

}  // namespace
