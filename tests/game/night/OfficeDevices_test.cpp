// The lamp, the dog, the family call and the buy button: their states, their timing and their checks.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

using OfficeDevicesTest = nighttest::OfficeFixture;

// Presses the devices of the office scene, by a tap or a direct call, and reads both their own
// state and the threat check that follows. A check shows up as the countdown an enemy runs: look
// or unlook. Tests raise a presence flag and set the lamp or generator fields by hand, which runs
// no check, and then press a device that does. The dog and the family call hold their state for
// three seconds of game time, while the pictures fade on timers of their own.
TEST_F(OfficeDevicesTest, TheLampRunsOnActivateOnTheFirstTapAndOnDeactivateOnTheSecond) {
  int on = 0;
  int off = 0;
  lamp->onActivate.AddListener([&] { ++on; });
  lamp->onDeactivate.AddListener([&] { ++off; });
  world.Tap(lamp->gameObject());
  EXPECT_TRUE(lamp->active);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);
  lamp->onClick();
  EXPECT_FALSE(lamp->active);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 1);
}

TEST_F(OfficeDevicesTest, TheLampRunsTheThreatCheckAfterSwitching) {
  places[0]->Active_Varnok = true;
  // With the generator off the lamp decides here: lit gives unlook, dark gives look. A check run
  // before the switch would give the two answers in reverse.
  generator->active = false;
  lamp->onClick();
  EXPECT_TRUE(UnLooking(*varnok));
  lamp->onClick();
  EXPECT_TRUE(Looking(*varnok));
}

TEST_F(OfficeDevicesTest, TappingTheDogTwiceBarksOnceForThreeSecondsAndChecksOnce) {
  int taps = 0;
  dog->onClick.AddListener([&] { ++taps; });
  places[0]->Active_John = true;
  generator->active = false;
  world.Tap(dog->gameObject());
  EXPECT_TRUE(dog->active);
  EXPECT_TRUE(dog->Barking->isPlaying());
  EXPECT_TRUE(Looking(*john));
  // A second check would now choose unlook; the bark already running must not run one.
  generator->active = true;
  Run(1);
  world.Tap(dog->gameObject());
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(dog->Barking->PlayCount(), 1u);
  EXPECT_TRUE(Looking(*john));
  // This is 2.9 s after the first tap and 1.9 s after the second; the bark counts from the first,
  // so it ends by 3.1 s and the second tap adds nothing.
  Run(1.9);
  EXPECT_TRUE(dog->active);
  Run(0.2);
  EXPECT_FALSE(dog->active);
  EXPECT_FALSE(dog->Barking->isPlaying());
  EXPECT_TRUE(Looking(*john));  // no check when the bark ends
}

TEST_F(OfficeDevicesTest, AFamilyCallHoldsItsWindowForThreeSecondsAndIgnoresPressesMeanwhile) {
  places[0]->Active_Dominik = true;
  generator->active = false;
  lamp->active = true;
  call->FemilyButtom();
  EXPECT_TRUE(DominikTrigger::femilyactive());
  EXPECT_TRUE(Looking(*dominik));
  EXPECT_EQ(call->FemilyAudio->PlayCount(), 1u);
  lamp->active = false;  // a check now would choose unlook
  Run(1);
  const float alpha = call->DominikIm->alpha();
  call->FemilyButtom();
  EXPECT_EQ(call->FemilyAudio->PlayCount(), 1u);
  EXPECT_TRUE(Looking(*dominik));
  Run(1.9);
  EXPECT_TRUE(DominikTrigger::femilyactive());
  EXPECT_GT(call->DominikIm->alpha(), alpha);  // the first fade-in goes on undisturbed
  Run(0.2);
  EXPECT_FALSE(DominikTrigger::femilyactive());
  EXPECT_TRUE(Looking(*dominik));  // no check when the window closes
  // At 3.1 s the window is closed, so this press counts: it plays the sound again and its check
  // meets the dark lamp.
  call->FemilyButtom();
  EXPECT_EQ(call->FemilyAudio->PlayCount(), 2u);
  EXPECT_TRUE(UnLooking(*dominik));
}

TEST_F(OfficeDevicesTest, TheCallPictureFadesInOverSixSecondsThenOutOverFive) {
  call->FemilyButtom();
  Run(3);
  EXPECT_GT(call->DominikIm->alpha(), 0);
  EXPECT_LT(call->DominikIm->alpha(), 1);
  // This is 6.05 s after the press, just past the full fade-in; 5.1 s more pass the end of the
  // fade-out at 11 s.
  Run(3.05);
  EXPECT_NEAR(call->DominikIm->alpha(), 1, 0.02);
  Run(5.1);
  EXPECT_FLOAT_EQ(call->DominikIm->alpha(), 0);
}

TEST_F(OfficeDevicesTest, ANewCallCompletesTheRunningFadeInSoItsFadeOutStarts) {
  call->FemilyButtom();
  Run(3.5);  // window closed, picture still fading in
  ASSERT_LT(call->DominikIm->alpha(), 1);
  // The window closed at 3 s but the fade-in lasts until 6 s, so this press is taken while the
  // picture is still rising, and it jumps to full.
  call->FemilyButtom();
  EXPECT_FLOAT_EQ(call->DominikIm->alpha(), 1);
  EXPECT_EQ(call->FemilyAudio->PlayCount(), 2u);
}

TEST_F(OfficeDevicesTest, TheBuyButtonRaisesItsFlagOnlyForItsOwnCheck) {
  EnemyPlace::Active_Quorrin() = true;
  lamp->active = true;
  generator->active = false;
  buy->BuyVexlo();
  // The flag is up just for the check inside BuyVexlo, which finds the lamp lit and the generator
  // off and chooses look.
  EXPECT_FALSE(QuorTrigger::buyVexlo());
  EXPECT_TRUE(Looking(*quorrin));
  lamp->onClick();  // the next check from anywhere undoes it
  EXPECT_TRUE(UnLooking(*quorrin));
  buy->BuyVexlo();  // lamp off
  EXPECT_TRUE(UnLooking(*quorrin));
}

TEST_F(OfficeDevicesTest, TheBuyPictureFlashesInAndOutOverASecondEach) {
  buy->BuyVexlo();
  Run(0.99);
  EXPECT_GT(buy->QuorrinIm->alpha(), 0.99);
  Run(1.06);
  EXPECT_FLOAT_EQ(buy->QuorrinIm->alpha(), 0);
}

TEST_F(OfficeDevicesTest, ASecondBuyCompletesTheRunningFlashFirst) {
  buy->BuyVexlo();
  Run(0.5);
  ASSERT_LT(buy->QuorrinIm->alpha(), 1);
  buy->BuyVexlo();
  EXPECT_FLOAT_EQ(buy->QuorrinIm->alpha(), 1);
}

TEST_F(OfficeDevicesTest, ResetLowersTheCallAndBuyFlags) {
  call->FemilyButtom();
  // Raised by hand, since BuyVexlo lowers the flag before it returns.
  QuorTrigger::buyVexlo() = true;
  StaticReset::Reset();
  EXPECT_FALSE(DominikTrigger::femilyactive());
  EXPECT_FALSE(QuorTrigger::buyVexlo());
}

TEST_F(OfficeDevicesTest, DevicesWorkWithNoThreatCheckRunning) {
  StaticReset::Reset();
  lamp->onClick();
  generator->UpdateState();
  world.Tap(dog->gameObject());
  call->FemilyButtom();
  buy->BuyVexlo();
  EXPECT_TRUE(lamp->active);
  EXPECT_FALSE(generator->active);
  EXPECT_TRUE(dog->active);
  EXPECT_TRUE(DominikTrigger::femilyactive());
}

TEST_F(OfficeDevicesTest, DeviceTimersStandStillWhileTheGameIsPaused) {
  world.Tap(dog->gameObject());
  call->FemilyButtom();
  world.SetTimeScale(0);
  // Ten seconds of frames, well past the three-second holds, add no game time at scale 0.
  for (int frame = 0; frame < 10; ++frame) world.Advance(engine::Seconds(1));
  EXPECT_TRUE(dog->active);
  EXPECT_TRUE(DominikTrigger::femilyactive());
  world.SetTimeScale(1);
  Run(3.1);
  EXPECT_FALSE(dog->active);
  EXPECT_FALSE(DominikTrigger::femilyactive());
}

}  // namespace
