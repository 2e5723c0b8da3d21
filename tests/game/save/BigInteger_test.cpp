// The big integer: strict decimal text, two's-complement XOR and the floor shift.
#include "game/save/BigInteger.h"

#include <gtest/gtest.h>

namespace {

// Dereferences the result of Parse unchecked, so the text must be one that Parse accepts; the
// refused texts below go to Parse directly.
BigInteger Big(const char* text) {
  return *BigInteger::Parse(text);
}

TEST(BigInteger, ReadsAndWritesPlainDecimalText) {
  EXPECT_EQ(Big("0").ToString(), "0");
  EXPECT_EQ(Big("-0").ToString(), "0");
  EXPECT_EQ(Big("-123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
  // The magnitude of INT64_MIN is 2^63, one more than a signed 64-bit integer holds, so the text
  // cannot come from negating it in that type.
  EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
  EXPECT_EQ(Big("010").ToString(), "10") << "a leading zero is no octal prefix";
  EXPECT_EQ(Big("-0007").ToString(), "-7");
  EXPECT_EQ(Big("000").ToString(), "0");
  for (const char* bad : {"", "-", "+1", " 1", "1 ", "1e5", "0x10", "--1", "1-"}) {
    EXPECT_FALSE(BigInteger::Parse(bad).has_value()) << bad;
  }
}

TEST(BigInteger, XorIsTwosComplement) {
  // In two's complement -1 is all ones, so the XOR flips each bit of 5 and gives ~5 = -6. Likewise
  // ...11000 (-8) ^ ...11101 (-3) leaves 101, which is 5.
  EXPECT_EQ(BigInteger(-1) ^ BigInteger(5), BigInteger(-6));
  EXPECT_EQ(BigInteger(-8) ^ BigInteger(-3), BigInteger(5));
  EXPECT_EQ(BigInteger(12) ^ BigInteger(10), BigInteger(6));
  // Numbers of more than one 64-bit limb, negative ones among them.
  const struct {
    const char* a;
    const char* b;
    const char* xored;
  } kCases[] = {
      {"-18446744073709551617", "5", "-18446744073709551622"},
      {"-18446744073709551617", "-18446744073709551616", "36893488147419103231"},
      {"-340282366920938463481821351505477763073", "1180591620717411303427",
       "-340282366920938464662412972222889066500"},
      {"-18446744073709551616", "-1", "18446744073709551615"},
      {"1267650600228229401496703205383", "-36893488147419103241", "-1267650600265122889644122308624"},
  };
  // In the first case -(2^64 + 1) is ~(2^64), whose low 64 bits are all ones; XOR with 5 clears
  // bits 0 and 2, so the number falls by exactly 5.
  for (const auto& c : kCases) EXPECT_EQ((Big(c.a) ^ Big(c.b)).ToString(), c.xored) << c.a << " ^ " << c.b;
}

// floor(n / 2^k), whatever the number of limbs: the guards of big-integer preferences are hashed with it.
TEST(BigInteger, ShiftRightRoundsTowardMinusInfinity) {
  const struct {
    const char* n;
    unsigned bits;
    const char* shifted;
  } kCases[] = {
      {"-1", 16, "-1"},
      {"-65537", 16, "-2"},
      {"65537", 16, "1"},
      {"-65536", 16, "-1"},
      {"-18446744073709551617", 16, "-281474976710657"},  // -(2^64 + 1): the library alone gave a positive
      {"-18446744073709551616", 16, "-281474976710656"},
      {"-18446744073709551615", 16, "-281474976710656"},
      {"-340282366920938463463374607431768211457", 16, "-5192296858534827628530496329220097"},
      {"-340282366920938463481821351505477763073", 16, "-5192296858534827628811971305930753"},
      {"-18446744073709551617", 0, "-18446744073709551617"},
      {"-18446744073709551617", 1, "-9223372036854775809"},
      {"-18446744073709551617", 64, "-2"},
      {"-18446744073709551617", 65, "-1"},
      {"-1606938044258990275541962092341162602522202993782792835313721", 100,
       "-1267650600228229401496703205377"},
      {"340282366920938463463374607431768211457", 16, "5192296858534827628530496329220096"},
  };
  // Floor and truncation part only for negative numbers with a remainder: -65537 / 65536 is just
  // below -1, so the answer is -2, while -65536 divides evenly and gives -1. A negative number
  // shifted past all its bits ends at -1, not 0, as with 65 bits.
  for (const auto& c : kCases) EXPECT_EQ((Big(c.n) >> c.bits).ToString(), c.shifted) << c.n << " >> " << c.bits;
}

TEST(BigInteger, MultipliesWithoutWrapping) {
  // (2^63 - 1)^2 is 2^126 - 2^64 + 1, so the product needs a second limb.
  EXPECT_EQ((BigInteger(INT64_MAX) * BigInteger(INT64_MAX)).ToString(),
            "85070591730234615847396907784232501249");
}

}  // namespace
