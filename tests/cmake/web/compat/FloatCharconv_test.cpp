// The browser build's floating-point from_chars and to_chars: the standard's answers on known cases, and
// the native standard library's on random values.
#include "cmake/web/compat/FloatCharconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Checks FloatCharconv::FromChars and ToChars in two ways: against tables of known cases, and
// against the native std::from_chars and std::to_chars on 60,000 generated values. Text turns a
// value into a string for both kinds of writing test. Reads start from kUnchanged in the output,
// so a failed read that still stores something is caught.
constexpr double kUnchanged = 42;
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

std::string Text(double value) {
  char text[64];
  const FloatCharconv::WriteResult result = FloatCharconv::ToChars(text, text + sizeof text, value);
  // ToChars writes no terminator to rely on: the returned pointer marks the end of the text.
  return std::string(text, result.ptr);
}

TEST(FloatCharconv, ReadsTheGeneralFormatAsTheStandardSays) {
  struct Case {
    const char* text;
    std::errc error;
    std::size_t used;
    double value;
  };
  // The count covers only what belongs to the number: "1e+" uses one character because an exponent
  // needs digits, and "0x10" reads 0 and stops at the x. A number out of range is still used up
  // whole, while the value stays untouched. The two long e-324 cases lie on either side of half
  // the smallest subnormal: the one ending in 8 rounds up to it, the one ending in 7 rounds to
  // zero and is an error.
  const Case cases[] = {
      {"0.1", std::errc{}, 3, 0.1},
      {"-.5", std::errc{}, 3, -0.5},
      {"1.", std::errc{}, 2, 1},
      {"1e", std::errc{}, 1, 1},
      {"1e+", std::errc{}, 1, 1},
      {"25E-1x", std::errc{}, 5, 2.5},
      {"0x10", std::errc{}, 1, 0},
      {"1e-310", std::errc{}, 6, 1e-310},
      {"2.4703282292062328e-324", std::errc{}, 23, 5e-324},
      {"infinity", std::errc{}, 8, kInf},
      {"-INFinit", std::errc{}, 4, -kInf},
      {".", std::errc::invalid_argument, 0, kUnchanged},
      {"+1", std::errc::invalid_argument, 0, kUnchanged},
      {" 1", std::errc::invalid_argument, 0, kUnchanged},
      {"-", std::errc::invalid_argument, 0, kUnchanged},
      {"1e-400", std::errc::result_out_of_range, 6, kUnchanged},
      {"2.4703282292062327e-324", std::errc::result_out_of_range, 23, kUnchanged},
      {"1.7976931348623159e308", std::errc::result_out_of_range, 22, kUnchanged},
  };
  for (const Case& c : cases) {
    double value = kUnchanged;
    const FloatCharconv::ReadResult result =
        FloatCharconv::FromChars(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(result.ec, c.error) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(FloatCharconv, ReadsNotANumberWithItsSignAndAnOptionalTag) {
  // A tag counts only when its bracket is closed: "nan(abc_1)" uses all ten characters, "nan("
  // just the first three.
  const std::pair<const char*, std::size_t> cases[] = {
      {"nan", 3}, {"-NaN", 4}, {"nan(abc_1)", 10}, {"nan(", 3}};
  for (const auto& [text, used] : cases) {
    double value = kUnchanged;
    const FloatCharconv::ReadResult result = FloatCharconv::FromChars(text, text + std::strlen(text), value);
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - text), used) << text;
    // NaN compares unequal even to itself, so the value and its sign are tested separately.
    EXPECT_TRUE(std::isnan(value)) << text;
    EXPECT_EQ(std::signbit(value), text[0] == '-') << text;
  }
}

TEST(FloatCharconv, WritesTheShortestTextFixedOnATie) {
  // The shorter of the fixed and the scientific form is expected. 0.001 and 1e-03 both take five
  // characters, so the fixed one wins; 0.0001 takes six, so 1e-04 does. The 21-digit integer beats
  // its 22-character scientific form and is written with its exact digits.
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {100, "100"},
      {0.001, "0.001"},
      {1e-4, "1e-04"},
      {1e15, "1e+15"},
      {1.5e16, "1.5e+16"},
      {123456789012345680000.0, "123456789012345683968"},
      {2.0 / 3.0, "0.6666666666666666"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      // Below a power of two the nearest sixteen digits miss; the text just above reads back.
      {std::ldexp(1.0, -1017), "7.120236347223045e-307"},
      {-0.0, "-0"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNan, "nan"},
      {-kNan, "-nan"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Text(value), text);
  // "0.125" needs five characters and only four fit.
  char small[4];
  EXPECT_EQ(FloatCharconv::ToChars(small, small + sizeof small, 0.125).ec, std::errc::value_too_large);
}

// In the browser build std:: is FloatCharconv itself; natively it is the compiler's own library.
TEST(FloatCharconv, AgreesWithTheNativeStandardLibraryOnRandomValues) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "in the browser build the standard library's functions are these";
#else
  // The fixed seed gives the same bit patterns on every run, so a mismatch can be reproduced.
  std::mt19937_64 random(20260103);
  std::uniform_int_distribution<int> binaryExponent(-80, 80);
  for (int n = 0; n < 60000; ++n) {
    // Any bit pattern (mostly far from 1), a value near the game's own numbers, or a whole number.
    const std::uint64_t bits = random();
    // Shifting by 11 leaves 53 bits, which a double holds exactly; scaling by the exponent less 53
    // then puts the value below two to that exponent. For 2^52 and an exponent of 3 the result is
    // 2^52 * 2^-50 = 4. The raw patterns in the first branch can also be infinities or NaNs.
    const double value = n % 3 == 0 ? std::bit_cast<double>(bits)
                         : n % 3 == 1
                             ? std::ldexp(static_cast<double>(bits >> 11), binaryExponent(random) - 53)
                             : static_cast<double>(static_cast<std::int64_t>(bits));
    char expected[64];
    const std::to_chars_result written = std::to_chars(expected, expected + sizeof expected, value);
    const std::string text(expected, written.ptr);
    ASSERT_EQ(Text(value), text) << std::bit_cast<std::uint64_t>(value);

    // Read back, and read with the last digit or the exponent changed, which lands between values.
    for (std::string probe : {text, text.substr(0, text.size() - 1) + "7", text + "e-3"}) {
      double mine = kUnchanged;
      double theirs = kUnchanged;
      const char* end = probe.data() + probe.size();
      const FloatCharconv::ReadResult a = FloatCharconv::FromChars(probe.data(), end, mine);
      const std::from_chars_result b = std::from_chars(probe.data(), end, theirs);
      ASSERT_EQ(a.ec, b.ec) << probe;
      ASSERT_EQ(a.ptr, b.ptr) << probe;
      // Comparing bits tells -0 from 0 and lets equal NaNs match. After a failed read both sides
      // must still hold kUnchanged.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(mine), std::bit_cast<std::uint64_t>(theirs)) << probe;
    }
  }
#endif
}

}  // namespace
