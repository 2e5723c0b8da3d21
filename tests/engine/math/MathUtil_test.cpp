// Tests of the scalar helpers: wrapping angles and their shortest differences.
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathUtil, AnglesWrapAndDifferTheShortWay) {
  EXPECT_FLOAT_EQ(WrapDegrees(-90), 270);
  EXPECT_FLOAT_EQ(WrapDegrees(720), 0);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

}  // namespace
}  // namespace engine
