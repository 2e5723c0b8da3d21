// The noise mixer: fixed values, so a shake or a glitch looks the same after any change of the code.
#include "engine/math/Hash.h"

#include <gtest/gtest.h>

namespace {

TEST(MixHash, KeepsItsValuesAndTellsTheTwoWordsApart) {
  static_assert(engine::MixHash(0, 0) == 0);
  EXPECT_EQ(engine::MixHash(1, 2), 0xBE0D60942AF1F345ull);
  EXPECT_EQ(engine::MixHash(7, 0x632BE59BD9B4E019ull), 0xA1227ED7BD6747CBull);
  EXPECT_NE(engine::MixHash(1, 2), engine::MixHash(2, 1));
}

}  // namespace
