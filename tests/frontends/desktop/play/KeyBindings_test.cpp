// Keyboard shortcuts work the same controls a tap reaches, on the shipped night.
#include "frontends/desktop/play/KeyBindings.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/object/Handle.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/Localization.h"
#include "game/night/KillerManager.h"
#include "scenes/GameBoot.h"
#include "scenes/Languages.h"
#include "scenes/present/FramePresenter.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/Sight.h"

namespace {

// Presses keys on a running Night1 and checks the outcome through the observer, as a player would
// see it. Press presents the current frame first and then hands the key, the actions, the
// presenter's input and that frame to KeyBindings::Handle, whose result tells whether the key was
// taken. Many effects need game time to show, so the tests step the world with Wait between a
// press and the look at its result.
class KeyBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(GameWorld::FreshDataDir().string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow("Night1");
    Wait(1.2);  // the opening fade
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  // Presents anew on each press, because the bindings are handed the frame and must judge the key
  // by the screen showing now, not by one from before the last Wait.
  bool Press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Keysym sym{};
    sym.sym = key;
    sym.mod = mod;
    presenter.Present(shown);
    return desktop::KeyBindings::Handle(sym, actions, presenter.Input(), shown);
  }

  engine::World world{4};
  PlayerActions actions{world};
  SightEyes observer{world};
  present::FramePresenter presenter{world};
  present::Frame shown;
};

TEST_F(KeyBindingsTest, SpaceTurnsToTheMonitorAndBackAndDigitsChooseCameras) {
  EXPECT_TRUE(Press(SDLK_SPACE));
  // The turn takes time, so the view is checked after 120 steps and not straight after the key.
  Wait(2.0);
  EXPECT_TRUE(observer.Look().atMonitor);
  EXPECT_TRUE(Press(SDLK_3));
  Wait(0.5);
  EXPECT_EQ(observer.Look().feed, 3);
  EXPECT_TRUE(Press(SDLK_SPACE));
  Wait(2.0);
  EXPECT_FALSE(observer.Look().atMonitor);
}

TEST_F(KeyBindingsTest, TheLampKeySwitchesTheLampAndUnboundKeysDoNothing) {
  // Compared with the state before the press, so the test does not depend on how the night starts
  // the lamp.
  const bool lit = observer.Look().lampLit;
  EXPECT_TRUE(Press(SDLK_l));
  EXPECT_NE(observer.Look().lampLit, lit);
  EXPECT_FALSE(Press(SDLK_F7));
}

TEST_F(KeyBindingsTest, EscapePausesAndResumes) {
  EXPECT_TRUE(Press(SDLK_ESCAPE));
  EXPECT_TRUE(observer.Look().Shows(present::Screen::Pause));
  EXPECT_TRUE(Press(SDLK_ESCAPE));
  // The pause shows at once, but the resume is given six steps to take the screen away.
  Wait(0.1);
  EXPECT_FALSE(observer.Look().Shows(present::Screen::Pause));
}

TEST_F(KeyBindingsTest, RRetriesALiveNightFromItsPauseScreenAndAKilledOneFromItsKillScreen) {
  // The order matters: the second round kills the night that the first round's retry started.
  for (const bool killed : {false, true}) {
    if (killed) KillerManager::singleton().Get()->Kill(Enemies::Enemy::Varnok);
    Wait(0.1);
    // The scene is called Night1 before and after a retry, so its name cannot show that it was
    // loaded again. The handle can: it turns false once the old scene's lamp is destroyed.
    const engine::Handle<engine::GameObject> lamp(world.scenes().Active()->Find("Lamp"));
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(Press(SDLK_r)) << (killed ? "killed" : "live");
    Wait(0.5);
    EXPECT_FALSE(lamp) << "the night started over";
    EXPECT_EQ(world.scenes().ActiveSceneName(), "Night1");
    EXPECT_FALSE(observer.Look().Shows(present::Screen::Pause)) << "and runs";
    // Lets the new night's opening fade pass before the next round begins.
    Wait(1.2);
  }
}

TEST_F(KeyBindingsTest, EveryShortcutIsListedInTheHelpInEveryLanguage) {
  EXPECT_GE(desktop::KeyBindings::Help().size(), 12u);
  for (const Languages::Language& language : Languages::All()) {
    Languages::Load(Languages::FromSystem(language.code), world);
    // Each row is a localization key that needs two texts, one under the key itself and one under
    // the key with "/Does" added. A shortcut added without both in every language fails here, with
    // the language and key named.
    for (const std::string& row : desktop::KeyBindings::Help()) {
      EXPECT_TRUE(world.localization().Has(row)) << language.code << ": " << row;
      EXPECT_TRUE(world.localization().Has(row + "/Does")) << language.code << ": " << row;
    }
  }
}

}  // namespace
