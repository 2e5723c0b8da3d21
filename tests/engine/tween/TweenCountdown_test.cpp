// Tests that paused countdown tweens give an enemy's look and unlook countdowns their exact behaviour.
#include <gtest/gtest.h>

#include "engine/tween/TweenFixture.h"

namespace engine {
namespace {

using enginetest::TweenFixture;

// The countdown pair as an enemy runs it: started (restart if run out, else play), stopped (pause).
class Countdowns : public TweenFixture {
 protected:
  // Auto-kill is off because both tweens are restarted after they complete; otherwise their
  // handles would be dead after the first round. The setters ignore the value since only the
  // timing and the callbacks matter here.
  Countdowns() {
    look = tweens().Float(3, 0, 3, [](float) {}).SetAutoKill(false).OnComplete([this] { Look(); }).Pause();
    unlook =
        tweens().Float(5, 0, 5, [](float) {}).SetAutoKill(false).OnComplete([this] { UnLook(); }).Pause();
  }
  // Play does nothing on a complete tween, so a countdown that has run out needs Restart, while a
  // paused one must keep its progress.
  static void Start(Tween& t) {
    if (t.IsComplete()) {
      t.Restart();
    } else {
      t.Play();
    }
  }
  void StartLook() {
    Start(look);
    if (unlook.IsPlaying()) unlook.Pause();
  }
  void StartUnLook() {
    Start(unlook);
    if (look.IsPlaying()) look.Pause();
  }
  // Restart followed by Pause puts the other countdown back to zero elapsed time and holds it
  // there.
  void Look() {
    events.push_back(At("look", GameNow()));
    unlook.Restart().Pause();
  }
  void UnLook() {
    events.push_back(At("unlook", GameNow()));
    // This runs inside unlook's own completion callback, so the restart must still be in force
    // once that callback returns.
    if (strikeStartsUnlook) StartUnLook();
    look.Restart().Pause();
  }

  Tween look, unlook;
  bool strikeStartsUnlook = false;
};

TEST_F(Countdowns, ACountdownCreatedPausedStandsAtFullLength) {
  Run(10.0);
  EXPECT_EQ(look.ElapsedSeconds(), 0.0f);
  EXPECT_FALSE(look.IsPlaying());
  EXPECT_TRUE(events.empty());
}

TEST_F(Countdowns, StartingTwiceDoesNotResetIt) {
  StartLook();
  Run(1.0);
  // The second start comes at 1 second. A reset would move the event from 3 to 4.
  StartLook();
  Run(2.0, 0.5);
  EXPECT_EQ(events, (std::vector<std::string>{At("look", 3.0)}));
}

TEST_F(Countdowns, SwitchingBackAndForthKeepsEachCountdownsProgress) {
  StartLook();
  Run(2.0, 0.5);
  StartUnLook();
  Run(4.0, 0.5);
  StartLook();
  EXPECT_FLOAT_EQ(look.ElapsedSeconds(), 2.0f);
  EXPECT_FLOAT_EQ(unlook.ElapsedSeconds(), 4.0f);
  Run(1.0, 0.25);
  // look needs 3 seconds and had 2 when it was paused. The 4 seconds of unlook and the last second
  // of look put the event at 2 + 4 + 1 = 7.
  EXPECT_EQ(events, (std::vector<std::string>{At("look", 7.0)}));
}

TEST_F(Countdowns, WhenOneRunsOutTheOtherIsBackAtFullAndPaused) {
  StartUnLook();
  Run(2.5, 0.5);
  StartLook();
  Run(3.0, 0.5);
  // look starts at 2.5 and runs for 3 seconds. Its callback then clears the 2.5 seconds that
  // unlook had gathered.
  EXPECT_EQ(events, (std::vector<std::string>{At("look", 5.5)}));
  EXPECT_EQ(unlook.ElapsedSeconds(), 0.0f);
  EXPECT_FALSE(unlook.IsPlaying());
  EXPECT_TRUE(look.IsComplete());
}

TEST_F(Countdowns, ARunOutCountdownStartsAgainFromFull) {
  StartLook();
  Run(3.0, 0.5);
  ASSERT_TRUE(look.IsComplete());
  StartLook();
  EXPECT_TRUE(look.IsPlaying());
  Run(3.0, 0.5);
  EXPECT_EQ(events, (std::vector<std::string>{At("look", 3.0), At("look", 6.0)}));
}

TEST_F(Countdowns, AStrikeThatStartsItsOwnCountdownGetsAFreshFullOne) {
  strikeStartsUnlook = true;
  StartUnLook();
  // Steps of 0.7 cross 5 seconds at 5.6. The event is still dated 5.0, and the extra 0.6 counts
  // toward the next round, so the second strike falls on 10.0 exactly.
  Run(12.0, 0.7);
  EXPECT_EQ(events, (std::vector<std::string>{At("unlook", 5.0), At("unlook", 10.0)}));
  EXPECT_TRUE(unlook.IsPlaying());
  EXPECT_FALSE(look.IsPlaying());
}

TEST_F(Countdowns, ACountdownKilledByTheResetIgnoresEveryRequest) {
  StartLook();
  look.Kill();
  unlook.Kill();
  // A killed tween reports that it is not complete, so Start takes the Play branch, which has no
  // effect on a dead handle.
  StartLook();
  StartUnLook();
  look.Pause();
  look.Kill();
  Run(10.0);
  EXPECT_TRUE(events.empty());
}

TEST_F(Countdowns, APausedGameHoldsTheCountdowns) {
  StartLook();
  Run(1.0);
  tweens().SetTimeScale(0.0f);
  // The tweens' own scale would hold the countdowns but leave the game time running. Stopping both
  // keeps the 30 seconds out of the event time, which is 1 + 2 = 3.
  world.SetTimeScale(0.0f);
  Run(30.0);
  tweens().SetTimeScale(1.0f);
  world.SetTimeScale(1.0f);
  Run(2.0, 0.5);
  EXPECT_EQ(events, (std::vector<std::string>{At("look", 3.0)}));
}

}  // namespace
}  // namespace engine
