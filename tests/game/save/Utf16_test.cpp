// Measuring and cutting UTF-8 text in UTF-16 code units.
#include "game/save/Utf16.h"

#include <gtest/gtest.h>

namespace {

// Checks UTF-16 lengths and conversions against hand-written UTF-8 bytes. A two- or three-byte
// sequence counts as one unit, while a four-byte one counts as two because it needs a surrogate
// pair.
TEST(Utf16, CountsCodeUnitsNotBytes) {
  EXPECT_EQ(Utf16::Length(""), 0u);
  EXPECT_EQ(Utf16::Length("abc"), 3u);
  EXPECT_EQ(Utf16::Length("\xC3\xA9"), 1u);
  EXPECT_EQ(Utf16::Length("\xE2\x82\xAC"), 1u);
  EXPECT_EQ(Utf16::Length("\xF0\x9F\x8C\x99"), 2u);
}

TEST(Utf16, RoundTripsValidText) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x99z";
  EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
}

TEST(Utf16, BadBytesAndLoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf16::FromUtf8("\xFF"), u"\uFFFD");
  // A lead byte whose continuation is missing gives one replacement character, while the
  // three-byte surrogate two lines down gives one for each of its bytes.
  EXPECT_EQ(Utf16::FromUtf8("\xC3"), u"\uFFFD");
  EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf16::FromUtf8("\xF4\x90\x80\x80").size(), 4u);          // beyond U+10FFFF
  EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xD83C))), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xDF19))), "\xEF\xBF\xBD");
}

}  // namespace
