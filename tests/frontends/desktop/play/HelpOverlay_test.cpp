// The key list and its hint: widgets that fit the canvas and can be read, and a live night that waits
// while the list is open.
#include "frontends/desktop/play/HelpOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/play/KeyBindings.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/TextLayout.h"
#include "game/night/KillerManager.h"
#include "scenes/GameBoot.h"
#include "scenes/Languages.h"
#include "scenes/present/FramePresenter.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/Sight.h"

namespace {

using present::Frame;
using present::Rect;

// Runs the key list against a real game world without opening a window. Start loads a scene and
// steps it past its fade; Shown has the presenter build the current frame, which Toggle takes
// together with the player's actions when it opens or closes the list. AddTo then appends the
// overlay's widgets to a frame, and the tests read their rects and texts directly. Whether the
// night is paused is read back through the observer, not from the overlay itself.
class HelpOverlayTest : public ::testing::Test {
 protected:
  // Loads no scene, so a test must call Start before it needs one; the hint test does without. The
  // scenes have to be registered here first, since Start loads them by name. The fresh data folder
  // keeps one test's save out of the next.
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
    // Whole steps of a sixtieth of a second, with a fraction of a step dropped: 1.2 seconds is 72
    // steps, 0.1 is 6.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // Refills the one `shown` member and returns a reference to it, so a frame kept from an earlier
  // call changes with the next.
  const Frame& Shown() {
    presenter.Present(shown);
    return shown;
  }
  bool Paused() { return observer.Look().Shows(present::Screen::Pause); }

  // Declared first because the members below are built from it, and members are constructed in the
  // order of declaration and destroyed in reverse.
  engine::World world{6};
  PlayerActions actions{world};
  SightEyes observer{world};
  present::FramePresenter presenter{world};
  Frame shown;
  desktop::HelpOverlay help;
};

TEST_F(HelpOverlayTest, TheKeyListFitsTheCanvasAndEveryTextFitsItsRowInEachLanguage) {
  for (const Languages::Language& language : Languages::All()) {
    SCOPED_TRACE(language.code);
    world.platform().SetSystemLanguage(language.code);
    Languages::Load(Languages::FromSystem(language.code), world);
    Start("Night1");
    desktop::HelpOverlay help;
    help.Toggle(actions, Shown());
    // An empty frame, not the presented one, so that the widgets measured below are the overlay's
    // alone.
    Frame frame;
    help.AddTo(frame, 100.0, world);
    // Closed before the next language loads its night, since an open list holds a live night
    // paused.
    help.Close(actions);
    // More than two widgets for each shortcut: with 12 shortcuts there must be at least 25.
    // Without this, a list that came out empty would pass the loop below unnoticed.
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
      // A widget without text has only its rect to check against the canvas.
      if (text.empty()) continue;
      EXPECT_LE(layout.Width(text, static_cast<float>(w.fontSize)), w.rect.w) << text << " is cut off";
      EXPECT_LE(layout.LineHeight(static_cast<float>(w.fontSize)), w.rect.h + 1) << text;
    }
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
  // Close is told nothing of the earlier pause, so the overlay has to remember whether the pause
  // was its own to lift.
  help.Close(actions);
  EXPECT_TRUE(Paused());
  // The night has to run again before the kill, or the pause screen would still be up when the
  // next checks look for it.
  ASSERT_TRUE(actions.Resume());

  KillerManager::singleton().Get()->Kill(Enemies::Enemy::Varnok);
  Wait(0.1);
  help.Toggle(actions, Shown());
  EXPECT_FALSE(Paused());
  // The same overlay is used throughout, so it must be closed here for the toggle in the menu to
  // open it.
  help.Close(actions);

  Start("BaseMenu");
  help.Toggle(actions, Shown());
  EXPECT_TRUE(help.IsOpen());
  EXPECT_FALSE(Paused());
}

// The list speaks the player's language and names the night's own camera keys: six cameras, keys 1 to 6;
// the menu has none to choose.
TEST_F(HelpOverlayTest, TheListIsInThePlayersLanguageWithTheNightsCameraKeys) {
  struct Case {
    const char* language;
    const char* scene;
    const char* title;
    const char* cameras;  // the camera row's key, or empty where there is none
  };
  for (const Case c : {Case{"en", "Night1", "KEYS", "1 - 6"}, Case{"de", "Night1", "TASTEN", "1 - 6"},
                       Case{"de", "BaseMenu", "TASTEN", ""}}) {
    SCOPED_TRACE(std::string(c.language) + " " + c.scene);
    world.platform().SetSystemLanguage(c.language);
    Languages::Load(Languages::FromSystem(c.language), world);
    Start(c.scene);
    desktop::HelpOverlay list;
    list.Toggle(actions, Shown());
    Frame frame;
    list.AddTo(frame, 100.0, world);
    std::vector<std::string> texts;
    for (const present::Widget& w : frame.widgets) texts.emplace_back(frame.Text(w.text));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "1 - 9"), texts.end());
    // Both sides are yes or no: the key text must be there exactly when the case names one. For
    // BaseMenu `cameras` is empty, its first character is 0, and so "1 - 6" must be missing.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "1 - 6") != texts.end(), *c.cameras != 0);
    if (std::string(c.language) == "de") {
      EXPECT_EQ(std::find(texts.begin(), texts.end(), "this help"), texts.end()) << "no English left";
    }
    list.Close(actions);
  }
}

TEST_F(HelpOverlayTest, TheHintShowsInTheFirstSecondsOnlyAndTheOpenListReplacesIt) {
  Frame early, late, open;
  help.AddTo(early, 1.0, world);
  // The end of the hint's time is exclusive: at exactly kHintSeconds it is already gone.
  help.AddTo(late, desktop::HelpOverlay::kHintSeconds, world);
  EXPECT_EQ(early.widgets.size(), 1u);
  EXPECT_EQ(early.Text(early.widgets[0].text), "F1: keys");
  EXPECT_TRUE(late.widgets.empty());
  help.Toggle(actions, late);
  // One second is still within the hint's time, as `early` showed, so here only the open list can
  // be what keeps it away.
  help.AddTo(open, 1.0, world);
  for (const present::Widget& w : open.widgets) EXPECT_NE(open.Text(w.text), "F1: keys");
}

}  // namespace
