// Pausing: the game's time, the tweens and the sound freeze together; the system's pause freezes too.
#include "game/menu/PauseGame.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/services/Platform.h"
#include "engine/tween/Tweens.h"
#include "game/menu/TimeHold.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

// Checks that a pause stops three separate things at once: the world's time scale, the tweens' own
// time scale and the platform's audio. The fixture loads a scene with the pause component and a
// two-second voice clip, and counts how often OnPause runs. Tests pause either by calling Enable
// or by sending the application's pause and focus signals, and only Enable(false) lets the game
// run again. Time can also be held by TimeHold for another reason, so ending a pause does not by
// itself restart the time.
class PauseGameTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    menu.Load("Pause", [this](engine::Scene& scene) {
      pause = &scene.CreateObject("Pause").AddComponent<PauseGame>();
      voice = &scene.CreateObject("Voice").AddComponent<engine::AudioSource>(
          engine::AudioClip::Make("line", engine::Seconds(2)));
      pause->OnPause.AddListener([this] { ++pauseEvents; });
    });
  }
  // Not the opposite of Running: under a kill screen the time scale is 0 while the sound plays on,
  // and both return false.
  bool Frozen() {
    return world.TimeScale() == 0 && world.tweens().TimeScale() == 0 && world.platform().AudioPaused();
  }
  bool Running() {
    return world.TimeScale() == 1 && world.tweens().TimeScale() == 1 && !world.platform().AudioPaused();
  }

  PauseGame* pause = nullptr;
  engine::AudioSource* voice = nullptr;
  int pauseEvents = 0;
};

TEST_F(PauseGameTest, EnableFreezesAndUnfreezesTimeTweensAndSound) {
  pause->Enable(true);
  EXPECT_TRUE(Frozen());
  pause->Enable(false);
  EXPECT_TRUE(Running());
  EXPECT_EQ(pauseEvents, 0);
}

TEST_F(PauseGameTest, TheSystemsPauseRunsOnPauseAndFreezesAndItsResumeLeavesTheGameFrozen) {
  world.SendApplicationPause(true);
  EXPECT_EQ(pauseEvents, 1);
  EXPECT_TRUE(Frozen());
  world.SendApplicationPause(false);
  // OnPause runs for the system's resume as well as for its pause, hence 2. The focus signal
  // differs: getting the focus back does not run it.
  EXPECT_EQ(pauseEvents, 2);
  EXPECT_TRUE(Frozen());
  pause->Enable(false);
  EXPECT_TRUE(Running());
}

TEST_F(PauseGameTest, LosingTheFocusRunsOnPauseAndFreezesAndGettingItBackLeavesTheGameFrozen) {
  world.SendApplicationFocus(false);
  EXPECT_EQ(pauseEvents, 1);
  EXPECT_TRUE(Frozen());
  world.SendApplicationFocus(true);
  EXPECT_EQ(pauseEvents, 1);
  EXPECT_TRUE(Frozen());
  pause->Enable(false);
  EXPECT_TRUE(Running());
}

// A kill screen holds the game's time but not the sound; a pause over it and its resume leave it held.
TEST_F(PauseGameTest, APauseOverAKillScreensHoldEndsWithTheTimeStillHeld) {
  TimeHold::Set(TimeHold::Reason::KillScreen, true);
  EXPECT_EQ(world.TimeScale(), 0);
  EXPECT_FALSE(world.platform().AudioPaused());
  pause->Enable(true);
  EXPECT_TRUE(Frozen());
  pause->Enable(false);
  // Enable(false) gives up only the pause's own hold; the KillScreen reason is still set and keeps
  // the scale at 0.
  EXPECT_EQ(world.TimeScale(), 0);
  EXPECT_FALSE(world.platform().AudioPaused());
  TimeHold::Set(TimeHold::Reason::KillScreen, false);
  EXPECT_TRUE(Running());
}

TEST_F(PauseGameTest, AFrozenGameRunsNoTimersTweensOrSound) {
  int ticks = 0;
  float tweened = 0;
  world.AfterGameTime(engine::Seconds(1), [&] { ++ticks; });
  world.tweens().Float(0, 1, 1, [&](float v) { tweened = v; });
  voice->Play();
  menu.Frames(1);
  pause->Enable(true);
  const float frozenAt = tweened;
  // Run counts real time, so five seconds pass here, longer than the timer, the tween or the clip
  // would need.
  menu.Run(5);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(tweened, frozenAt);
  EXPECT_TRUE(voice->isPlaying());
  pause->Enable(false);
  // With the single frame before the pause, game time comes to about 2.52 seconds, past the
  // one-second timer and tween and the two-second clip.
  menu.Run(2.5);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(tweened, 1.0f);
  EXPECT_FALSE(voice->isPlaying());
}

}  // namespace
