// Tests of colours: clamped and unclamped blending.
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, LerpIsClampedAndLerpUnclampedIsNot) {
  const Color black = Color::Black(), white = Color::White();
  EXPECT_EQ(Color::Lerp(black, white, 2.0f), white);
  EXPECT_FLOAT_EQ(Color::Lerp(black, white, 0.25f).r, 0.25f);
  EXPECT_FLOAT_EQ(Color::LerpUnclamped(black, white, 2.0f).g, 2.0f);
  EXPECT_FLOAT_EQ(white.WithAlpha(0.5f).a, 0.5f);
}

}  // namespace
}  // namespace engine
