// Tests of three-component vectors: arithmetic, length, cross product.
#include "engine/math/Vec3.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vec3, BasicArithmetic) {
  EXPECT_EQ((Vec3{1, 2, 3} + Vec3{1, 1, 1}) * 2.0f, (Vec3{4, 6, 8}));
  EXPECT_FLOAT_EQ((Vec3{3, 4, 0}).Length(), 5.0f);
  EXPECT_EQ(Vec3::Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
  EXPECT_EQ((Vec3{0, 0, 0}).Normalized(), Vec3::Zero());
}

}  // namespace
}  // namespace engine
