// JSON text a user may have edited: nesting is limited to what the game's files need, counted on the
// structure alone, and a text that does not parse says why.
#include "engine/services/JsonText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

namespace engine {
namespace {

// Nested(2, "1") gives [[1]]: the inside text sits within the innermost pair and adds any depth of
// its own.
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

struct Case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::string text;
  JsonText::Problem problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the name.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class JsonTextCase : public ::testing::TestWithParam<Case> {};

TEST_P(JsonTextCase, IsReadOrRefusedForItsStructureAlone) {
  EXPECT_EQ(JsonText::Parse(GetParam().text, 8).problem, GetParam().problem);
}

// The limit is 8. Seven arrays around two objects make 9 levels. In the escaped backslash case the
// string closes before the comma, so the outer array and the 8 after it also make 9; taking that
// closing quote as escaped would hide them inside the string.
INSTANTIATE_TEST_SUITE_P(
    JsonText, JsonTextCase,
    ::testing::Values(
        Case{"AsDeepAsTheLimit", Nested(8), JsonText::Problem::None},
        Case{"OneDeeper", Nested(9), JsonText::Problem::TooDeep},
        Case{"ObjectsCountAsArraysDo", Nested(7, R"({"a":{}})"), JsonText::Problem::TooDeep},
        Case{"BracketsInAStringDoNotCount", Nested(1, "\"" + Nested(50) + "\""), JsonText::Problem::None},
        Case{"AnEscapedQuoteDoesNotEndTheString", Nested(1, R"("\"[[[[[[[[[[")"), JsonText::Problem::None},
        Case{"AStringEndingInAnEscapedBackslashEndsThere", Nested(1, R"("\\",)" + Nested(8)),
             JsonText::Problem::TooDeep},
        Case{"NotJson", "[1,", JsonText::Problem::NotJson}, Case{"Empty", "", JsonText::Problem::NotJson}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The place named is the key the object sits under, looking through arrays: the doubled "b" inside
// the list under "a" is reported "in a". In the last row the "y" inside "x" does not count with
// the two directly in "n".
TEST(JsonText, AKeyGivenTwiceInOneObjectIsRefusedWhereKeysMustBeUniqueAndSaysWhere) {
  using Keys = JsonText::Keys;
  for (const auto& [text, keys, detail] : {
           std::tuple{R"({"a":1,"a":2})", Keys::LastCounts, ""},
           std::tuple{R"({"a":1,"a":2})", Keys::Unique, R"("a" twice in the outermost object)"},
           std::tuple{R"({"a":{"b":1},"c":{"b":2}})", Keys::Unique, ""},  // one key in each of two objects
           std::tuple{R"({"a":[{"b":1,"b":1}]})", Keys::Unique, R"("b" twice in a)"},
           std::tuple{R"({"n":{"x":{"y":0},"y":1,"y":2}})", Keys::Unique, R"("y" twice in n)"},
       }) {
    const JsonText::Result result = JsonText::Parse(text, JsonText::kMaxDepth, keys);
    EXPECT_EQ(result.detail, detail) << text;
    // The detail is a C string, so *detail is its first character, which is zero for rows that
    // expect no problem.
    EXPECT_EQ(result.problem, *detail ? JsonText::Problem::KeyTwice : JsonText::Problem::None) << text;
    if (*detail) EXPECT_TRUE(result.value.is_null()) << text;
  }
}

TEST(JsonText, AParseErrorSaysWhereAndWhatInTheParsersWords) {
  const JsonText::Result result = JsonText::Parse("[1,\n x]");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.value.is_null());
  // The x follows one space on the second line, hence column 2. Only the start is compared, as the
  // rest is the parser's own wording.
  EXPECT_THAT(result.detail, ::testing::StartsWith("parse error at line 2, column 2: "));
}

}  // namespace
}  // namespace engine
