// Tests of the engine's duration type and its conversions from script seconds.
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Time, SecondsRoundToTheNearestNanosecond) {
  EXPECT_EQ(Seconds(1.0).count(), 1'000'000'000);
  EXPECT_EQ(Seconds(0.02).count(), 20'000'000);
  EXPECT_EQ(Seconds(1e-9 * 0.6).count(), 1);
  EXPECT_EQ(Seconds(-0.5).count(), -500'000'000);
}

TEST(Time, FloatFieldsConvertToTheNanosecondsTheyStandFor) {
  // 0.1f is not 0.1 exactly; the conversion keeps what the float holds, to the nanosecond.
  EXPECT_EQ(Seconds(0.1f).count(), 100'000'001);
  EXPECT_EQ(Seconds(0.5f).count(), 500'000'000);
}

TEST(Time, ToSecondsReadsBackTheSameValue) {
  EXPECT_DOUBLE_EQ(ToSeconds(Seconds(2.25)), 2.25);
  EXPECT_DOUBLE_EQ(ToSeconds(Milliseconds(20)), 0.02);
}

TEST(Time, OutOfRangeAndNanSecondsSaturateInsteadOfOverflowing) {
  EXPECT_GT(Seconds(1e30).count(), 0);
  EXPECT_LT(Seconds(-1e30).count(), 0);
  EXPECT_GT(Seconds(std::numeric_limits<double>::infinity()).count(), 0);
  EXPECT_EQ(Seconds(std::numeric_limits<double>::quiet_NaN()).count(), 0);
}

}  // namespace
}  // namespace engine
