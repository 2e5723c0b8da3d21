// Base64 text through OpenSSL: standard encoding, and refusal of anything that is not canonical Base64.
#include "game/save/Base64.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks both directions of Base64 on small byte strings, then on round trips, and last the texts
// that Decode must refuse with an empty optional rather than guess at.
TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
  EXPECT_EQ(Base64::Encode({}), "");
  EXPECT_EQ(Base64::Encode({0}), "AA==");
  EXPECT_EQ(Base64::Encode({'f', 'o'}), "Zm8=");
  EXPECT_EQ(Base64::Encode({'f', 'o', 'o'}), "Zm9v");
  EXPECT_EQ(Base64::Encode(Bytes(100, 0xFF)).find('\n'), std::string::npos);
}

TEST(Base64, DecodesPaddedTextToTheExactBytes) {
  EXPECT_EQ(*Base64::Decode(""), Bytes{});
  EXPECT_EQ(*Base64::Decode("AA=="), Bytes{0});
  EXPECT_EQ(*Base64::Decode("Zm8="), (Bytes{'f', 'o'}));
  EXPECT_EQ(*Base64::Decode("+/+/"), (Bytes{0xFB, 0xFF, 0xBF}));
  for (std::size_t n = 0; n < 40; ++n) {
    Bytes bytes(n);
    // Lengths 0 to 39 cover the three padding cases, and the bytes vary with the index, so a swap
    // or loss shows.
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 1);
    EXPECT_EQ(*Base64::Decode(Base64::Encode(bytes)), bytes) << n;
  }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
  for (const char* text : {"A", "AA", "AA=", "AAAAA", "A===", "====", "AA=A", "=AAA",
                           "AA==AA==", " AA==", "AA==\n", "AA-_", "AA\0A"}) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
  }
  // The length is given because a plain C string ends at the zero byte, so the loop above sees
  // just "AA".
  EXPECT_FALSE(Base64::Decode(std::string_view("AA\0A", 4)).has_value());
}

}  // namespace
