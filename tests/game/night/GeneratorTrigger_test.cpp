// The generator: its switch, the speed change with the hum, the spinning part and the indicator colour.
#include "game/night/GeneratorTrigger.h"

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/object/Transform.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

using GeneratorTriggerTest = nighttest::OfficeFixture;

TEST_F(GeneratorTriggerTest, StartsOnAtFullSpeedWithAGreenIndicator) {
  EXPECT_TRUE(generator->active);
  EXPECT_FLOAT_EQ(generator->Velocity(), 1);
  // The speed is full at once, but the colour is read only after it has had time to reach green.
  Run(1.1);
  const engine::Color shown = generator->ActiveGenerator->GetColor("_EmissionColor");
  EXPECT_FLOAT_EQ(shown.g, 1);
  EXPECT_FLOAT_EQ(shown.r, 0);
}

TEST_F(GeneratorTriggerTest, SwitchedOffItRunsDownOverTwoSecondsWithTheHumAndTurnsRed) {
  Run(1.1);
  generator->UpdateState();
  EXPECT_FALSE(generator->active);
  // One second is halfway through the run-down, so the speed must lie strictly between 0 and 1.
  // The next 1.1 seconds bring the total to 2.1, just past the end. The volume is compared with
  // the speed itself because the two fall together.
  Run(1);
  EXPECT_GT(generator->Velocity(), 0);
  EXPECT_LT(generator->Velocity(), 1);
  EXPECT_FLOAT_EQ(generator->Shum->volume, generator->Velocity());
  Run(1.1);
  EXPECT_FLOAT_EQ(generator->Velocity(), 0);
  EXPECT_FLOAT_EQ(generator->Shum->volume, 0);
  const engine::Color shown = generator->ActiveGenerator->GetColor("_EmissionColor");
  EXPECT_FLOAT_EQ(shown.r, 1);
  EXPECT_FLOAT_EQ(shown.g, 0);
}

TEST_F(GeneratorTriggerTest, SwitchingBackWithinTwoSecondsJumpsToStoppedThenRunsUp) {
  generator->UpdateState();
  Run(0.5);
  generator->UpdateState();
  // Half a second into the run-down some speed is left, but switching on drops it to 0 and starts
  // a full two-second run-up. It is therefore partway after 1 second and complete after 2.1.
  EXPECT_FLOAT_EQ(generator->Velocity(), 0);
  EXPECT_FLOAT_EQ(generator->Shum->volume, 0);
  Run(1);
  EXPECT_GT(generator->Velocity(), 0);
  EXPECT_LT(generator->Velocity(), 1);
  Run(1.1);
  EXPECT_FLOAT_EQ(generator->Velocity(), 1);
  EXPECT_FLOAT_EQ(generator->Shum->volume, 1);
}

TEST_F(GeneratorTriggerTest, TheBladesTurnBySpeedTimesVelocityEachPhysicsStep) {
  const engine::Quaternion before = generator->VertTransform->localRotation;
  // Physics steps are 0.02 seconds apart, so 0.1 seconds holds five of them, each turning the
  // blades by the speed value in degrees.
  Run(0.1, 0.1);  // five physics steps at full speed
  const float turned = engine::Quaternion::Angle(before, generator->VertTransform->localRotation);
  EXPECT_NEAR(turned, 5 * generator->speed, 0.05);
  generator->UpdateState();
  // The run-down must be over before the rotation is stored, or the blades would still be turning
  // during the second that follows.
  Run(2.1);
  const engine::Quaternion stopped = generator->VertTransform->localRotation;
  Run(1);
  EXPECT_NEAR(engine::Quaternion::Angle(stopped, generator->VertTransform->localRotation), 0, 1e-3);
}

TEST_F(GeneratorTriggerTest, ANewSpeedTurnsTheBladesFromTheNextPhysicsStep) {
  Run(0.1, 0.1);
  // At full velocity a single step turns the blades by exactly this value, so 30 degrees are
  // expected after 0.02 seconds.
  generator->speed = 30;
  const engine::Quaternion before = generator->VertTransform->localRotation;
  Run(0.02, 0.02);  // one step
  EXPECT_NEAR(engine::Quaternion::Angle(before, generator->VertTransform->localRotation), 30, 0.05);
  // The generator is still on; a speed of 0 alone holds the blades, so the rotation can be
  // compared for exact equality.
  generator->speed = 0;
  const engine::Quaternion still = generator->VertTransform->localRotation;
  Run(0.1, 0.1);
  EXPECT_EQ(generator->VertTransform->localRotation, still);
}

TEST_F(GeneratorTriggerTest, SwitchingRunsTheThreatCheck) {
  places[0]->Active_John = true;
  // Set directly so that no check runs yet. John needs the dog on and the generator off, so the
  // two switches give first look and then unlook.
  dog->active = true;
  generator->UpdateState();
  EXPECT_TRUE(Looking(*john));
  generator->UpdateState();
  EXPECT_TRUE(UnLooking(*john));
}

}  // namespace
