// The big integer: strict decimal text, two's-complement XOR and the floor shift.
#include "game/save/BigInteger.h"

#include <gtest/gtest.h>

namespace {

// Checks decimal text, XOR, the right shift and multiplication, on small values and on some at or
// beyond the 64-bit range. Big parses the literals of these tests and must get valid text, since
// it dereferences the result of Parse without a look.
BigInteger Big(const char* text) {
  return *BigInteger::Parse(text);
}

TEST(BigInteger, ReadsAndWritesPlainDecimalText) {
  EXPECT_EQ(Big("0").ToString(), "0");
  EXPECT_EQ(Big("-0").ToString(), "0");
  EXPECT_EQ(Big("-123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
  EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
  EXPECT_EQ(Big("010").ToString(), "10") << "a leading zero is no octal prefix";
  EXPECT_EQ(Big("-0007").ToString(), "-7");
  EXPECT_EQ(Big("000").ToString(), "0");
  for (const char* bad : {"", "-", "+1", " 1", "1 ", "1e5", "0x10", "--1", "1-"}) {
    EXPECT_FALSE(BigInteger::Parse(bad).has_value()) << bad;
  }
}

TEST(BigInteger, XorIsTwosComplement) {
  // -1 is an endless row of one bits, so XOR with it turns 5 into its complement, -6.
  EXPECT_EQ(BigInteger(-1) ^ BigInteger(5), BigInteger(-6));
  EXPECT_EQ(BigInteger(-8) ^ BigInteger(-3), BigInteger(5));
  EXPECT_EQ(BigInteger(12) ^ BigInteger(10), BigInteger(6));
}

TEST(BigInteger, ShiftRightRoundsTowardMinusInfinity) {
  EXPECT_EQ(BigInteger(-1) >> 16, BigInteger(-1));
  // -65537 / 65536 is just below -1, and the floor is -2; cutting off the fraction would give -1.
  EXPECT_EQ(BigInteger(-65537) >> 16, BigInteger(-2));
  EXPECT_EQ(BigInteger(65537) >> 16, BigInteger(1));
}

TEST(BigInteger, MultipliesWithoutWrapping) {
  EXPECT_EQ((BigInteger(INT64_MAX) * BigInteger(INT64_MAX)).ToString(),
            "85070591730234615847396907784232501249");
}

}  // namespace
