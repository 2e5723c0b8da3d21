// The save file's text: the exact compact form written, and what the reader accepts or refuses.
#include "game/save/SaveFileFormat.h"

#include <gtest/gtest.h>

using Core::Key;
using Core::SaveFileFormat;

namespace {

TEST(SaveFileFormat, AnEmptyStoreIsWrittenAsTwoBrackets) {
  EXPECT_EQ(SaveFileFormat::Write({}), "[]");
}

TEST(SaveFileFormat, RecordsAreWrittenCompactInStoreOrderKeyFirst) {
  // B stands before A in the result, so the records are not sorted by key. The values are quoted
  // text even when they look like numbers.
  EXPECT_EQ(SaveFileFormat::Write({{"B", "2"}, {"A", "-1"}}),
            R"([{"key":"B","value":"2"},{"key":"A","value":"-1"}])");
}

TEST(SaveFileFormat, StringsUseStandardJsonEscaping) {
  // The quote, the backslash and the line break each become a two-character escape, so the file
  // stays on one line.
  EXPECT_EQ(SaveFileFormat::Write({{"q\"\\", "line\nend"}}), R"([{"key":"q\"\\","value":"line\nend"}])");
}

TEST(SaveFileFormat, TextThatIsNotUtf8IsWrittenRatherThanFailingTheSave) {
  // The byte 0xFF cannot occur in UTF-8. It is replaced by the character U+FFFD, bytes EF BF BD,
  // so one bad value costs one character and not the whole save.
  const std::string text = SaveFileFormat::Write({{"k", std::string("a\xff") + "b"}});
  // The literal is split before the b because a hex escape takes in each hex digit that follows,
  // and b is one.
  EXPECT_EQ(text,
            "[{\"key\":\"k\",\"value\":\"a\xEF\xBF\xBD"
            "b\"}]");
}

TEST(SaveFileFormat, WhatIsWrittenReadsBackTheSame) {
  // The list has an empty value, a repeated key and text beyond ASCII. The format keeps both
  // records named k1 and their order; it does not merge them.
  const std::vector<Key> records{{"k1", "v1"}, {"k2", ""}, {"k1", "dup"}, {"\xC3\xA9", "\xE2\x82\xAC"}};
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(SaveFileFormat::Write(records));
  EXPECT_TRUE(read.readable);
  EXPECT_EQ(read.records, records);
  EXPECT_EQ(read.skipped, 0u);
}

TEST(SaveFileFormat, TheReaderAcceptsWhitespaceAnyMemberOrderAndExtraMembers) {
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(
      " [ {\n \"value\" : \"1\", \"key\" : \"a\", \"note\": [1,2] } ,\t{\"key\":\"b\",\"value\":\"2\"} ]\n");
  ASSERT_TRUE(read.readable);
  // White space and the extra member leave no trace in the records, and a value placed before its
  // key still lands in the right field.
  EXPECT_EQ(read.records, (std::vector<Key>{{"a", "1"}, {"b", "2"}}));
}

struct Unreadable {
  const char* name;
  std::string text;
};

class UnreadableSaveText : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableSaveText, IsRefusedWithAReason) {
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(GetParam().text);
  EXPECT_FALSE(read.readable);
  EXPECT_FALSE(read.problem.empty());
  // A refused text yields no records at all, so a caller cannot mistake part of a damaged file for
  // the store.
  EXPECT_TRUE(read.records.empty());
}

// Some of these texts are valid JSON but have no array at the top, such as null and 42; others
// break the syntax or the encoding, or go on after the array ends. The names become parts of test
// names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(SaveFileFormat, UnreadableSaveText,
                         ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"Null", "null"},
                                           Unreadable{"Object", R"({"key":"a"})"}, Unreadable{"Number", "42"},
                                           Unreadable{"Truncated", R"([{"key":"a","val)"},
                                           Unreadable{"Garbage", "\x01\x02 not json"},
                                           Unreadable{"NotUtf8", "[{\"key\":\"a\xff\",\"value\":\"1\"}]"},
                                           Unreadable{"TrailingText", "[] []"}),
                         [](const ::testing::TestParamInfo<Unreadable>& info) {
                           return std::string(info.param.name);
                         });

TEST(SaveFileFormat, ElementsThatAreNotRecordsAreSkippedAndCounted) {
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(
      R"([1,"s",null,{"key":"a"},{"value":"v"},{"key":1,"value":"2"},{"Key":"x","Value":"y"},{"key":"ok","value":"1"}])");
  // One bad element does not make the file unreadable; the good records are still delivered and
  // the caller learns the loss from the count.
  ASSERT_TRUE(read.readable);
  EXPECT_EQ(read.records, (std::vector<Key>{{"ok", "1"}}));
  // The seven are a number, a string, null, a record without value, one without key, one whose key
  // is a number, and one with capitals in its member names, which must match exactly.
  EXPECT_EQ(read.skipped, 7u);
}

TEST(SaveFileFormat, AnEmptyArrayIsAnEmptyStore) {
  SaveFileFormat::ReadResult read = SaveFileFormat::Read("[]");
  // An empty array is a valid save without records, unlike an empty text, which is refused.
  EXPECT_TRUE(read.readable);
  EXPECT_TRUE(read.records.empty());
}

}  // namespace
