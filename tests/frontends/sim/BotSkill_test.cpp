// Skill levels by name or by reaction time; the attention grows with the reaction.
#include "frontends/sim/BotSkill.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/CaseName.h"

namespace {

// A negative reaction can stand for a refusal because no accepted text yields one: "-1" is itself
// a refused row.
struct SkillCase {
  const char* text;
  double reaction;  // < 0: refused
};

// GoogleTest finds this by argument-dependent lookup and prints the quoted text in a failure
// instead of the struct's raw bytes.
void PrintTo(const SkillCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class SkillText : public testing::TestWithParam<SkillCase> {};

TEST_P(SkillText, NamesALevelOrAReactionTimeOrIsRefused) {
  const auto skill = BotSkill::Named(GetParam().text);
  // Refused rows leave here, as the checks below dereference the skill.
  if (GetParam().reaction < 0) {
    EXPECT_FALSE(skill);
    return;
  }
  ASSERT_TRUE(skill);
  EXPECT_DOUBLE_EQ(skill->reaction, GetParam().reaction);
  // For "average" this is 0.25 + 0.75 / 2 = 0.625.
  EXPECT_DOUBLE_EQ(skill->attention, 0.25 + GetParam().reaction / 2);
}

// 0 and 10 are accepted while -1 and 11 are not; level names are case-sensitive, so "Quick" is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, SkillText,
                         testing::Values(SkillCase{"fast", 0.25}, SkillCase{"quick", 0.5},
                                         SkillCase{"average", 0.75}, SkillCase{"slow", 1.0},
                                         SkillCase{"novice", 1.5}, SkillCase{"0.6", 0.6}, SkillCase{"0", 0},
                                         SkillCase{"10", 10}, SkillCase{"11", -1}, SkillCase{"-1", -1},
                                         SkillCase{"nan", -1}, SkillCase{"0.5s", -1}, SkillCase{"", -1},
                                         SkillCase{"Quick", -1}),
                         [](const auto& info) { return testnames::CaseName(info.param.text); });

TEST(BotSkill, ListsItsLevelsQuickestFirst) {
  // Starts below the smallest accepted reaction, 0, so the first level passes.
  double last = -1;
  for (const std::string& name : BotSkill::Names()) {
    const double reaction = BotSkill::Named(name)->reaction;
    EXPECT_GT(reaction, last) << name;
    last = reaction;
  }
}

}  // namespace
