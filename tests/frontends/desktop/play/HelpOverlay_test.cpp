// The key list and its hint: widgets that fit the canvas and can be read, and a live night that waits
// while the list is open.
#include "frontends/desktop/play/HelpOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/play/KeyBindings.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/TextLayout.h"
#include "game/night/KillerManager.h"
#include "scenes/GameBoot.h"
#include "scenes/present/FramePresenter.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/Sight.h"

namespace {

using present::Frame;
using present::Rect;

class HelpOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(GameWorld::FreshDataDir().string());
    GameBoot::Register(world.scenes());
  }
  void Start(const std::string& scene) {
    ASSERT_NE(world.scenes().LoadNow(scene), nullptr);
    Wait(1.2);  // the opening fade
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  const Frame& Shown() {
    presenter.Present(shown);
    return shown;
  }
  bool Paused() { return observer.Look().Shows(present::Screen::Pause); }

  engine::World world{6};
  PlayerActions actions{world};
  SightEyes observer{world};
  present::FramePresenter presenter{world};
  Frame shown;
  desktop::HelpOverlay help;
};

TEST_F(HelpOverlayTest, TheKeyListFitsTheCanvasAndEveryTextFitsItsRow) {
  Start("BaseMenu");
  help.Toggle(actions, Shown());
  Frame frame;
  help.AddTo(frame, 100.0);
  ASSERT_GT(frame.widgets.size(), desktop::KeyBindings::Help().size() * 2);
  const render::GlyphAtlas font(render::FontFile::Read(render::FontFile::Find()));
  const render::TextLayout layout(font);
  const Rect canvas{0, 0, present::kCanvasWidth, present::kCanvasHeight};
  for (const present::Widget& w : frame.widgets) {
    const std::string text(frame.Text(w.text));
    EXPECT_GE(w.rect.x, canvas.x) << text;
    EXPECT_GE(w.rect.y, canvas.y) << text;
    EXPECT_LE(w.rect.x + w.rect.w, canvas.w) << text;
    EXPECT_LE(w.rect.y + w.rect.h, canvas.h) << text;
    if (text.empty()) continue;
    EXPECT_LE(layout.Width(text, static_cast<float>(w.fontSize)), w.rect.w) << text << " is cut off";
    EXPECT_LE(layout.LineHeight(static_cast<float>(w.fontSize)), w.rect.h + 1) << text;
  }
}

TEST_F(HelpOverlayTest, TheListPausesALiveNightUntilItClosesButNeitherTheMenuNorAKillScreen) {
  Start("Night1");
  help.Toggle(actions, Shown());
  EXPECT_TRUE(help.IsOpen());
  EXPECT_TRUE(Paused());
  help.Toggle(actions, Shown());
  EXPECT_FALSE(help.IsOpen());
  EXPECT_FALSE(Paused());

  // A night the player paused stays paused when the list closes.
  ASSERT_TRUE(actions.Pause());
  help.Toggle(actions, Shown());
  help.Close(actions);
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(actions.Resume());

  KillerManager::singleton().Get()->Kill(Enemies::Enemy::Varnok);
  Wait(0.1);
  help.Toggle(actions, Shown());
  EXPECT_FALSE(Paused());
  help.Close(actions);

  Start("BaseMenu");
  help.Toggle(actions, Shown());
  EXPECT_TRUE(help.IsOpen());
  EXPECT_FALSE(Paused());
}

TEST_F(HelpOverlayTest, TheHintShowsInTheFirstSecondsOnlyAndTheOpenListReplacesIt) {
  Frame early, late, open;
  help.AddTo(early, 1.0);
  help.AddTo(late, desktop::HelpOverlay::kHintSeconds);
  EXPECT_EQ(early.widgets.size(), 1u);
  EXPECT_EQ(early.Text(early.widgets[0].text), "F1: keys");
  EXPECT_TRUE(late.widgets.empty());
  help.Toggle(actions, late);
  help.AddTo(open, 1.0);
  for (const present::Widget& w : open.widgets) EXPECT_NE(open.Text(w.text), "F1: keys");
}

}  // namespace
