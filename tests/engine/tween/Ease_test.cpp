// Tests of the easing curves: fixed ends, known midpoints, and growth from start to end.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Checked during compilation, so the curves must stay constexpr. At 0.5 the expected values are 1
// - 0.5 * 0.5 = 0.75 and 0.5 * 0.5 = 0.25, which floats hold exactly, so == is fine.
static_assert(ease::OutQuad{}(0.5f) == 0.75f);
static_assert(ease::InQuad{}(0.5f) == 0.25f);
static_assert(ease::Linear{}(0.3f) == 0.3f);
// Progress 2 is clamped to 1 before the curve is applied.
static_assert(Evaluate(Ease::OutQuad, 2.0f) == 1.0f);

class EaseCurve : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndNeverGoesBack) {
  const Ease curve = GetParam();
  EXPECT_NEAR(Evaluate(curve, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(Evaluate(curve, 1.0f), 1.0f, 1e-5f);
  float previous = Evaluate(curve, 0.0f);
  for (int i = 1; i <= 1000; ++i) {
    const float v = Evaluate(curve, static_cast<float>(i) / 1000.0f);
    // The small allowance accepts rounding between neighbouring samples, where a curve is nearly
    // flat, without accepting a real step back.
    EXPECT_GE(v, previous - 1e-6f) << i;
    EXPECT_LE(v, 1.0f + 1e-5f);
    previous = v;
  }
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                                           Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InSine,
                                           Ease::OutSine, Ease::InOutSine));

TEST(Ease, TheSineCurvesFollowTheSine) {
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    // The factor is half of pi, so t from 0 to 1 covers a quarter turn. The tolerance leaves room
    // for a curve that approximates the sine.
    EXPECT_NEAR(Evaluate(Ease::OutSine, t), std::sin(t * 1.5707963f), 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InSine, t), 1.0f - std::cos(t * 1.5707963f), 1e-5f);
  }
}

TEST(Ease, ProgressOutsideTheTweenIsClamped) {
  EXPECT_EQ(Evaluate(Ease::InQuad, -1.0f), 0.0f);
  EXPECT_EQ(Evaluate(Ease::InQuad, 3.0f), 1.0f);
}

}  // namespace
}  // namespace engine
