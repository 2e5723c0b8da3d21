// The level table turned into a night: levels between the given ones, left-out enemies, and every bad
// entry a line and the base night's value.
#include "scenes/CustomNightTable.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// The tests hand CustomNightTable::Build a level table, the text of the nights and a set of
// levels, then check the night that comes back and the warnings and errors beside it. The table is
// the shipped custom.json or a small value made in the test, while the nights are the shipped ones
// except where a broken text is wanted. Some expected numbers therefore rest on the shipped data,
// and an edit to those files can fail a test here. A file that cannot be opened reads as empty
// text.
std::string Shipped(const char* file) {
  std::ifstream in(std::string(NIGHTDESK_GAME_DATA_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Read from disk on the first call only; the static keeps the returned reference valid for the
// rest of the run.
const std::string& Nights() {
  static const std::string text = Shipped("nights.json");
  return text;
}

// The table goes in as text, so Build's own reading of it is tested too.
NightConfigResult WithTable(const json& table, const CustomLevels& levels) {
  return CustomNightTable::Build(table.dump(), Nights(), levels);
}

// Joins both lists, so a test can look for a line without caring whether it is a warning or an
// error.
std::string AllLines(const NightConfigResult& r) {
  std::string all;
  for (const auto& line : r.warnings) all += line + "\n";
  for (const auto& line : r.errors) all += line + "\n";
  return all;
}

TEST(CustomNightTable, TheShippedTableGivesEveryLevelANightWithoutAProblem) {
  const std::string table = Shipped("custom.json");
  for (int level = 0; level <= CustomLevels::kMaxLevel; ++level) {
    const NightConfigResult r = CustomNightTable::Build(table, Nights(), CustomLevels::All(level));
    ASSERT_TRUE(r.config) << "level " << level << ": " << AllLines(r);
    EXPECT_TRUE(r.warnings.empty()) << "level " << level << ": " << AllLines(r);
    // All sets ten levels, yet nine enemies are counted: GodBrutan is told by its own flag on the
    // next line.
    EXPECT_EQ(r.config->EnemyCount(), level == 0 ? 0 : 9);
    EXPECT_EQ(r.config->godBrutanPresent, level > 0);
  }
}

TEST(CustomNightTable, ShippedLevelFiveIsNightThreesEnemiesAndTheWinStoresNoNightToPlay) {
  const NightConfigResult custom =
      CustomNightTable::Build(Shipped("custom.json"), Nights(), CustomLevels::All(5));
  const NightConfigResult night3 = ReadNightConfigText(Nights(), "Night3");
  ASSERT_TRUE(custom.config && night3.config);
  for (const char* name : {"Dominik", "John", "FatBrutan", "PictureBrutan", "ScaryBrutan", "ThinBrutan"}) {
    const EnemyConfig& a = custom.config->Enemy(name);
    const EnemyConfig& b = night3.config->Enemy(name);
    EXPECT_EQ(a.MinSpawningTime, b.MinSpawningTime) << name;
    EXPECT_EQ(a.MaxSpawningTime, b.MaxSpawningTime) << name;
    EXPECT_EQ(a.TimeUnLook, b.TimeUnLook) << name;
  }
  EXPECT_EQ(custom.config->PercentChance, night3.config->PercentChance);
  EXPECT_EQ(custom.config->name, CustomNightTable::kSceneName);
  EXPECT_EQ(custom.config->number, 5);
}

TEST(CustomNightTable, ALevelBetweenTwoGivenOnesLiesOnTheLineAndWholeFieldsAreRounded) {
  // A field is either an object from level to value or, like MaxSpawningTime here, one number that
  // holds at every level.
  const json table = {{"Varnok", {{"MinSpawningTime", {{"1", 10}, {"5", 20}}}, {"MaxSpawningTime", 40}}},
                      {"GodBrutan", {{"PercentChance", {{"2", 10.0}, {"4", 20.0}}}, {"ActiveAfter", 120}}}};
  CustomLevels levels;
  levels["Varnok"] = 2;  // 12.5, rounded to 13
  levels["GodBrutan"] = 3;
  const NightConfigResult r = WithTable(table, levels);
  // Varnok's other fields are missing from this table, which costs a line each but not the night,
  // so only the config is asked for.
  ASSERT_TRUE(r.config) << AllLines(r);
  // 10 + (2 - 1) / (5 - 1) * (20 - 10) = 12.5, and the half goes up.
  EXPECT_EQ(r.config->Varnok.MinSpawningTime, 13);
  EXPECT_EQ(r.config->Varnok.MaxSpawningTime, 40);
  // Halfway between level 2 and level 4: 10 + (3 - 2) / (4 - 2) * (20 - 10) = 15.
  EXPECT_FLOAT_EQ(r.config->PercentChance, 15.0f);
  levels["Varnok"] = 20;  // past the last given level
  // Outside the given levels the nearest one holds and the line is not drawn further: level 20
  // gets level 5's value, and level 1 below gets level 2's.
  EXPECT_EQ(WithTable(table, levels).config->Varnok.MinSpawningTime, 20);
  levels["GodBrutan"] = 1;  // before the first
  EXPECT_FLOAT_EQ(WithTable(table, levels).config->PercentChance, 10.0f);
}

TEST(CustomNightTable, LevelZeroLeavesAnEnemyOut) {
  CustomLevels levels = CustomLevels::All(3);
  levels["Quorrin"] = 0;
  levels["GodBrutan"] = 0;
  const NightConfigResult r = CustomNightTable::Build(Shipped("custom.json"), Nights(), levels);
  ASSERT_TRUE(r.config);
  EXPECT_FALSE(r.config->Quorrin.present);
  EXPECT_TRUE(r.config->Varnok.present);
  EXPECT_FALSE(r.config->godBrutanPresent);
}

struct BadCase {
  const char* name;
  json table;
  const char* line;  // a part of the line that names the problem
};

// Lets GoogleTest show a failing case by its table.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.table.dump();
}

class CustomNightTableBad : public testing::TestWithParam<BadCase> {};

// Night5 is the base: its Varnok spawns from 15 s.
TEST_P(CustomNightTableBad, AnEntryThatCannotBeUsedIsALineAndTheBaseNightsValue) {
  const BadCase& c = GetParam();
  CustomLevels levels;
  // The other enemies stay at level 0 and so are left out of the night.
  levels["Varnok"] = 7;
  // A JSON string stands for the raw text of the file and goes in as it is, which is how NotJson
  // delivers broken text. Dumping it would add quotes and turn it into valid JSON.
  const NightConfigResult r = CustomNightTable::Build(c.table.is_string() ? c.table.get<std::string>() : c.table.dump(),
                                                      Nights(), levels);
  ASSERT_TRUE(r.config) << AllLines(r);
  EXPECT_THAT(AllLines(r), HasSubstr(c.line));
  EXPECT_EQ(r.config->Varnok.MinSpawningTime, 15);
  EXPECT_TRUE(r.config->Varnok.present);
}

// Gives Varnok usable numbers for everything but MinSpawningTime, so that field alone causes the
// problem. The maximum of 28 is also what makes the 40 of AboveMax too high.
json VarnokWith(json minSpawn) {
  return {{"Varnok",
           {{"MinSpawningTime", std::move(minSpawn)},
            {"MaxSpawningTime", 28},
            {"TimeLook", 5},
            {"TimeUnLook", 14},
            {"Places", 8},
            {"CountMoves", 3}}}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomNightTableBad,
    testing::Values(
        BadCase{"NotJson", json("{ nope"), "custom.json: not readable"},
        BadCase{"NotAnObject", json::array({1, 2}), "custom.json: must hold an object"},
        BadCase{"Missing", json::object(), "custom.json: Varnok.MinSpawningTime is missing; Night5's value 15"},
        BadCase{"AText", VarnokWith("soon"), "custom.json: Varnok.MinSpawningTime must be a number"},
        BadCase{"LevelOutOfRange", VarnokWith({{"25", 3}}), "the level \"25\", which is not 1 to 20"},
        BadCase{"LevelNotANumber", VarnokWith({{"five", 3}}), "the level \"five\""},
        BadCase{"ValueNotANumber", VarnokWith({{"5", "x"}}), "at level 5 must be a number"},
        BadCase{"EmptyLevels", VarnokWith(json::object()), "must be a number or its numbers"},
        BadCase{"EnemyNotAnObject", json{{"Varnok", 3}}, "custom.json: Varnok must be an object"},
        // Values that read but do not pass the night's checks cost the enemy its level, not the night.
        BadCase{"AboveMax", VarnokWith(40), "custom.json: Varnok.MinSpawningTime is 40, above MaxSpawningTime"},
        BadCase{"Negative", VarnokWith(-3), "custom.json: Varnok at level 7 plays Night5's values"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(CustomNightTable, AnUnknownBaseNightFallsBackToNightFive) {
  // Level 0 for everyone keeps the enemies out of it, so the empty rest of the table does not
  // matter.
  const NightConfigResult r = WithTable(json{{"BaseNight", "Night9"}}, CustomLevels::All(0));
  ASSERT_TRUE(r.config);
  EXPECT_THAT(AllLines(r), HasSubstr("BaseNight Night9 is not a night of nights.json; Night5 is used"));
}

TEST(CustomNightTable, ABrokenNightsFileLeavesNoNight) {
  // The table is valid JSON here and the nights are not, so there is no base night whose values
  // could step in.
  const NightConfigResult r = CustomNightTable::Build("{}", "[", CustomLevels::All(5));
  EXPECT_FALSE(r.config);
  EXPECT_FALSE(r.errors.empty());
}

}  // namespace
