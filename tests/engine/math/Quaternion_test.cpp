// Tests of rotations: Euler angles in Z, X, Y order, rotating vectors, interpolation.
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares component by component, because rotations go through sines and cosines and rarely give
// exact values.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, TheIdentityLeavesVectorsAlone) {
  ExpectNear(Quaternion::Identity() * Vec3{1, 2, 3}, {1, 2, 3});
}

TEST(Quaternion, YawPitchAndRollTurnTheAxesTheUsualWay) {
  ExpectNear(Quaternion::FromEuler({0, 90, 0}) * Vec3::Forward(), {1, 0, 0});   // yaw right
  ExpectNear(Quaternion::FromEuler({90, 0, 0}) * Vec3::Forward(), {0, -1, 0});  // pitch down
  ExpectNear(Quaternion::FromEuler({0, 0, 90}) * Vec3::Right(), {0, 1, 0});     // roll
}

// Products apply from right to left, so the roll of 10 about forward acts first. A quaternion and
// its negative are the same rotation, so the dot product may be 1 or -1 and its absolute value is
// compared.
TEST(Quaternion, EulerAnglesApplyRollThenPitchThenYaw) {
  const Quaternion q = Quaternion::FromEuler({30, 60, 10});
  const Quaternion manual = Quaternion::AngleAxis(60, Vec3::Up()) * Quaternion::AngleAxis(30, Vec3::Right()) *
                            Quaternion::AngleAxis(10, Vec3::Forward());
  EXPECT_NEAR(std::fabs(Quaternion::Dot(q, manual)), 1.0f, 1e-6f);
}

// Angles given in degrees and the angles expected back.
struct EulerCase {
  Vec3 in;
  Vec3 out;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ToEulerReadsBackTheAnglesInZeroTo360) {
  ExpectNear(Quaternion::FromEuler(GetParam().in).ToEuler(), GetParam().out, 2e-3f);
}

// Negative angles and full turns come back wrapped: -90 as 270, -45 as 315 and 370 as 10.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{-45, 180, 5}, {315, 180, 5}},
                                           EulerCase{{0, 370, 0}, {0, 10, 0}}));

// At a pitch of 90 degrees yaw and roll turn about the same line, so many angle pairs describe one
// rotation. The test therefore compares rotations, not angles.
TEST(Quaternion, StraightUpOrDownStillRoundTripsToTheSameRotation) {
  const Quaternion q = Quaternion::FromEuler({90, 40, 20});
  const Quaternion back = Quaternion::FromEuler(q.ToEuler());
  EXPECT_NEAR(std::fabs(Quaternion::Dot(q, back)), 1.0f, 1e-4f);
}

// The negated end has a negative dot product with the start; without a sign flip the halfway point
// would lie on the long arc. A factor of 2 is clamped to the end, 90 degrees.
TEST(Quaternion, SlerpGoesHalfwayAndTakesTheShortWay) {
  const Quaternion a = Quaternion::FromEuler({0, 0, 0});
  const Quaternion b = Quaternion::FromEuler({0, 90, 0});
  ExpectNear(Quaternion::Slerp(a, b, 0.5f).ToEuler(), {0, 45, 0}, 1e-3f);
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // the same rotation written the long way
  ExpectNear(Quaternion::Slerp(a, negB, 0.5f).ToEuler(), {0, 45, 0}, 1e-3f);
  ExpectNear(Quaternion::Slerp(a, b, 2.0f).ToEuler(), {0, 90, 0}, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

// The right-hand factor acts first, so q turns the vector and its inverse turns it back.
TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::FromEuler({20, 50, 70});
  ExpectNear(q.Inverse() * (q * Vec3{1, 2, 3}), {1, 2, 3});
}

}  // namespace
}  // namespace engine
