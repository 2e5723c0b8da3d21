// The custom night's levels as the command line and the menu give them: read, written, summed.
#include "scenes/CustomLevels.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A ParseCase pairs a text with either the two levels it must give or a part of the reason for its
// refusal, and one parameterised test puts them all through CustomLevels::Parse. The plain tests
// then check that Text and Parse undo each other and that scores and presets add up.
struct ParseCase {
  const char* name;
  const char* text;
  bool ok;
  int varnok;  // when ok
  int quorrin;
  const char* why;  // a part of the reason, when refused
};

// GoogleTest finds this by argument-dependent lookup and names a case by its text instead of
// dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class CustomLevelsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CustomLevelsParse, ReadsNamedLevelsAndRefusesTheRestWithAReason) {
  const ParseCase& c = GetParam();
  std::string why;
  const auto levels = CustomLevels::Parse(c.text, &why);
  // Ends the test on a mismatch, so levels is dereferenced below only when it holds a value.
  ASSERT_EQ(levels.has_value(), c.ok) << why;
  if (c.ok) {
    CustomLevels copy = *levels;
    EXPECT_EQ(copy["Varnok"], c.varnok);
    EXPECT_EQ(copy["Quorrin"], c.quorrin);
  } else {
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomLevelsParse,
    testing::Values(ParseCase{"Two", "Varnok=20,Quorrin=5", true, 20, 5, ""},
                    ParseCase{"Spaces", " Varnok = 3 , Quorrin=0 ", true, 3, 0, ""},
                    ParseCase{"NoneIsAllLeftOut", "", true, 0, 0, ""},
                    ParseCase{"TrailingComma", "Varnok=1,", true, 1, 0, ""},
                    ParseCase{"UnknownName", "Bob=3", false, 0, 0, "not an enemy"},
                    ParseCase{"TooHigh", "Varnok=21", false, 0, 0, "0 to 20"},
                    ParseCase{"Negative", "Varnok=-1", false, 0, 0, "0 to 20"},
                    ParseCase{"NotANumber", "Varnok=x", false, 0, 0, "0 to 20"},
                    ParseCase{"Fraction", "Varnok=2.5", false, 0, 0, "0 to 20"},
                    ParseCase{"NoEquals", "Varnok", false, 0, 0, "NAME=LEVEL"},
                    ParseCase{"Twice", "Varnok=1,Varnok=2", false, 0, 0, "twice"},
                    ParseCase{"CaseMatters", "varnok=1", false, 0, 0, "not an enemy"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CustomLevels, TextReadsBackAsTheSameLevels) {
  CustomLevels levels = CustomLevels::FourAtTen();
  levels["GodBrutan"] = 7;
  EXPECT_EQ(CustomLevels::Parse(levels.Text()), levels);
}

TEST(CustomLevels, ScoreIsTheSumAndThePresetsAreWhatTheirNamesSay) {
  EXPECT_EQ(CustomLevels::All(20).Score(), 200);
  EXPECT_EQ(CustomLevels::All(5).Score(), 50);
  // A level above 20 counts as 20: ten levels of 20 make 200, not 250.
  EXPECT_EQ(CustomLevels::All(25).Score(), 200);
  const CustomLevels four = CustomLevels::FourAtTen();
  EXPECT_EQ(four.Score(), 40);
  EXPECT_EQ(four.AtLeast(10), 4);
  // The same count as at 10, so the levels outside the four are 0.
  EXPECT_EQ(four.AtLeast(1), 4);
}

}  // namespace
