// Checks that nights.json is read as written and that every bad value names its night, object and field.
#include "scenes/NightConfig.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Parses the file again on every call, so each test can edit its own copy without affecting the
// others. An unreadable file gives empty text, on which the parser throws and the test fails.
json ShippedNights() {
  std::ifstream in(std::string(NIGHTDESK_GAME_DATA_DIR) + "/nights.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(NightConfig, EveryShippedNightLoadsWithoutErrorsOrWarnings) {
  const json nights = ShippedNights();
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "Night" + std::to_string(n);
    const NightConfigResult result = ReadNightConfig(nights, name);
    // A night could in principle be refused without an error, and front() on an empty list is
    // undefined, so the message falls back to an empty text.
    ASSERT_TRUE(result.config) << name << ": " << (result.errors.empty() ? "" : result.errors.front());
    // The message is evaluated only when the check fails, which is just when there is a first
    // warning to print.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    EXPECT_EQ(result.config->number, n);
    EXPECT_GE(result.config->cameras, 6) << name;
  }
}

TEST(NightConfig, NightsGrowInEnemiesAndLengthAndAllNineEnemiesAppearByNightFour) {
  const json nights = ShippedNights();
  std::vector<NightConfig> c;
  // Each night has to load, as the config is dereferenced at once. Index n - 1 holds night n, so
  // c[3] below is Night4.
  for (int n = 1; n <= 5; ++n) c.push_back(*ReadNightConfig(nights, "Night" + std::to_string(n)).config);

  EXPECT_TRUE(c[0].Varnok.present);
  EXPECT_TRUE(c[0].ThinBrutan.present);
  EXPECT_LE(c[0].EnemyCount(), 3);
  // How hard a night plays is measured with the simulator (tests/data); here, its make-up: more
  // enemies, Varnok back sooner, a longer night.
  for (int i = 1; i < 5; ++i) {
    // Neighbouring nights may be equal: Night4 and Night5 both have nine enemies, so a strict
    // comparison would fail.
    EXPECT_GE(c[i].EnemyCount(), c[i - 1].EnemyCount());
    EXPECT_LE(c[i].Varnok.MaxSpawningTime, c[i - 1].Varnok.MaxSpawningTime);
    EXPECT_GE(c[i].TimeToSecond, c[i - 1].TimeToSecond);
  }
  EXPECT_EQ(c[3].EnemyCount(), 9);
  EXPECT_EQ(c[4].EnemyCount(), 9);
  // The limits of 360 and 480 s mean that TimeToSecond has to lie between about 1.003 and 1.337. A
  // period of exactly 1 s gives 359 s and is already too short.
  for (const NightConfig& night : c) {
    // 359 ticks from 00 : 01 AM to 06 : 00 AM: six to eight minutes.
    const double seconds = 359.0 * night.TimeToSecond;
    EXPECT_GE(seconds, 6 * 60) << night.name;
    EXPECT_LE(seconds, 8 * 60) << night.name;
  }
}

TEST(NightConfig, FieldsAreReadIntoTheirScriptsValues) {
  json nights = ShippedNights();
  nights["Night2"]["Varnok"]["TimeUnLook"] = 17;
  nights["Night2"]["NightTime"]["TimeToSecond"] = 1.25;
  // Two objects use the same field name, CountContinueMax. They are given different values, 4 here
  // and 2 for the random offer, so that reading one in place of the other is noticed.
  nights["Night2"]["ContinueOffer"]["CountContinueMax"] = 4;
  nights["Night2"]["RandomOfferButton"]["CountContinueMax"] = 2;
  nights["Night2"]["GodBrutan"]["ActiveAfter"] = 90.5;
  const NightConfigResult result = ReadNightConfig(nights, "Night2");
  ASSERT_TRUE(result.config);
  EXPECT_EQ(result.config->LuckyContinueMax, 2);
  EXPECT_FLOAT_EQ(result.config->godBrutanActiveAfter, 90.5f);
  EXPECT_EQ(result.config->Varnok.TimeUnLook, 17);
  EXPECT_FLOAT_EQ(result.config->TimeToSecond, 1.25f);
  EXPECT_EQ(result.config->CountContinueMax, 4);
  // The addresses are compared, not the values: lookup by name has to return the night's own
  // member, so a copy would fail even with equal contents.
  EXPECT_EQ(&result.config->Enemy("Varnok"), &result.config->Varnok);
}

// The bounds are given in decimal, the night keeps a float: 0.01 has no float of its own, yet it is in range.
TEST(NightConfig, AClockPeriodOnEitherBoundOfItsRangeIsAccepted) {
  // The float nearest to 0.01 is about 0.0099999998, slightly less than the bound. A range check
  // made after narrowing to float would refuse it, so the decimal value has to be checked first.
  for (double period : {0.01, 60.0}) {
    json nights = ShippedNights();
    nights["Night2"]["NightTime"]["TimeToSecond"] = period;
    const NightConfigResult result = ReadNightConfig(nights, "Night2");
    // The first error is read only if the config is missing, so an accepted night never touches an
    // empty list.
    ASSERT_TRUE(result.config) << period << ": " << result.errors.front();
    EXPECT_FLOAT_EQ(result.config->TimeToSecond, static_cast<float>(period));
  }
}

// One way to spoil a valid night. The edit receives the night's own object, not the whole file,
// and changes it in place.
struct BadValueCase {
  const char* description;
  std::function<void(json& night)> edit;
  const char* expected;  // the whole error names night, object and field
};

// Gives a failing case its description in the output; the cases are otherwise told apart only by
// their position in the table.
void PrintTo(const BadValueCase& c, std::ostream* os) {
  *os << c.description;
}

class NightConfigBadValue : public testing::TestWithParam<BadValueCase> {};

TEST_P(NightConfigBadValue, StopsTheNightWithALineNamingNightObjectAndField) {
  json nights = ShippedNights();
  // The edit starts from a shipped night that is valid as it stands, so the refusal can come only
  // from the change.
  GetParam().edit(nights["Night3"]);
  const NightConfigResult result = ReadNightConfig(nights, "Night3");
  // One bad value is enough to withhold the whole config: the caller gets no partly filled night
  // that it could start by mistake.
  EXPECT_FALSE(result.config);
  ASSERT_FALSE(result.errors.empty());
  // An edit may lead to several errors in an order that doesn't matter here, so every line is
  // searched for the expected text. If none has it, the first is printed as a hint.
  bool found = false;
  for (const auto& e : result.errors) found = found || e.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << "first error: " << result.errors.front();
}

// Expected texts may be just a part of the line. Some stop after the lower bound, as in "must be
// from 4", and so don't depend on the upper one. Values are often taken right at the edge: with 4
// to 8 places allowed, 3 and 9 are tried. Types are strict as well: 1 isn't accepted as true, nor
// "1.5" as a number, nor 2.5 as whole seconds.
INSTANTIATE_TEST_SUITE_P(
    Table, NightConfigBadValue,
    testing::Values(
        BadValueCase{"clock period zero", [](json& n) { n["NightTime"]["TimeToSecond"] = 0; },
                     "nights.json: Night3: NightTime.TimeToSecond is 0, must be from 0.01 to 60"},
        BadValueCase{"clock period negative", [](json& n) { n["NightTime"]["TimeToSecond"] = -1.5; },
                     "Night3: NightTime.TimeToSecond is -1.5"},
        BadValueCase{"clock period missing", [](json& n) { n["NightTime"].erase("TimeToSecond"); },
                     "Night3: NightTime.TimeToSecond is missing"},
        BadValueCase{"clock period a string", [](json& n) { n["NightTime"]["TimeToSecond"] = "1.5"; },
                     "Night3: NightTime.TimeToSecond must be a number, not string"},
        BadValueCase{"whole object missing", [](json& n) { n.erase("NightTime"); },
                     "Night3: NightTime missing"},
        BadValueCase{"object of wrong type", [](json& n) { n["MonitorTurn"] = 3; },
                     "Night3: MonitorTurn must be an object"},
        BadValueCase{"spawn min above max",
                     [](json& n) {
                       // Both ends are set, so the case doesn't depend on the shipped times. The
                       // fault is in their order, which no check of a single field would find.
                       n["Varnok"]["MinSpawningTime"] = 30;
                       n["Varnok"]["MaxSpawningTime"] = 20;
                     },
                     "Night3: Varnok.MinSpawningTime is 30, above MaxSpawningTime 20"},
        BadValueCase{"three places for a camera enemy", [](json& n) { n["John"]["Places"] = 3; },
                     "Night3: John.Places is 3, must be from 4"},
        BadValueCase{"more places than cameras can show", [](json& n) { n["Dominik"]["Places"] = 9; },
                     "Night3: Dominik.Places is 9, must be from 4 to 8"},
        BadValueCase{"apparition without places", [](json& n) { n["ScaryBrutan"].erase("Places"); },
                     "Night3: ScaryBrutan.Places is missing"},
        BadValueCase{"fractional countdown", [](json& n) { n["FatBrutan"]["TimeLook"] = 2.5; },
                     "Night3: FatBrutan.TimeLook must be a whole number"},
        BadValueCase{"zero-second countdown", [](json& n) { n["ThinBrutan"]["TimeUnLook"] = 0; },
                     "Night3: ThinBrutan.TimeUnLook is 0, must be from 1"},
        BadValueCase{"negative moves", [](json& n) { n["Varnok"]["CountMoves"] = -1; },
                     "Night3: Varnok.CountMoves is -1"},
        BadValueCase{"mute time missing", [](json& n) { n["John"].erase("TimeMuteCamera"); },
                     "Night3: John.TimeMuteCamera is missing"},
        BadValueCase{"blackout negative", [](json& n) { n["ImportantBrutan"]["TimeDeactiveCameras"] = -2; },
                     "Night3: ImportantBrutan.TimeDeactiveCameras is -2"},
        BadValueCase{"presence not a bool", [](json& n) { n["Quorrin"]["present"] = 1; },
                     "Night3: Quorrin.present must be true or false"},
        BadValueCase{"chance above 100", [](json& n) { n["GodBrutan"]["PercentChance"] = 150; },
                     "Night3: GodBrutan.PercentChance is 150, must be from 0 to 100"},
        BadValueCase{"too few cameras", [](json& n) { n["CameraSwitch"]["Cameras"] = 1; },
                     "Night3: CameraSwitch.Cameras is 1"},
        BadValueCase{"a random event before the night", [](json& n) { n["GodBrutan"]["ActiveAfter"] = -1; },
                     "Night3: GodBrutan.ActiveAfter is -1, must be from 0 to 3600"},
        BadValueCase{"negative continues", [](json& n) { n["ContinueOffer"]["CountContinueMax"] = -1; },
                     "Night3: ContinueOffer.CountContinueMax is -1"},
        BadValueCase{"generator state a string", [](json& n) { n["GeneratorTrigger"]["active"] = "on"; },
                     "Night3: GeneratorTrigger.active must be true or false"}));

TEST(NightConfig, AnAbsentEnemyNeedsNoTimes) {
  json nights = ShippedNights();
  // Assigning replaces the whole object and so drops all of its other fields. An enemy that is
  // present is refused for a single missing time, as the John case above shows.
  nights["Night3"]["Quorrin"] = {{"present", false}};
  const NightConfigResult result = ReadNightConfig(nights, "Night3");
  ASSERT_TRUE(result.config);
  EXPECT_FALSE(result.config->Quorrin.present);
}

TEST(NightConfig, UnknownFieldsAreReportedButDoNotStopTheNight) {
  json nights = ShippedNights();
  // The misspelt key is added beside the correct TimeLook, which stays in place. That is why the
  // night still loads and the typing error is only a warning.
  nights["Night3"]["Varnok"]["TimeLok"] = 4;
  nights["Night3"]["Varnok"]["_note"] = "comments start with an underscore";
  const NightConfigResult result = ReadNightConfig(nights, "Night3");
  ASSERT_TRUE(result.config);
  // Exactly one warning also proves that the underscore key was passed over. The check has to stop
  // the test, because the next line reads the first entry.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("Night3: Varnok.TimeLok is not a known field"), std::string::npos);
}

TEST(NightConfig, AMissingNightOrBrokenFileIsOneErrorNamingTheNight) {
  // at(0) throws when there is no error at all, so an unexpected success fails the test instead of
  // reading past the end of the list.
  EXPECT_EQ(ReadNightConfig(ShippedNights(), "Night9").errors.at(0),
            "nights.json: Night9: no such night (an object named Night9)");
  // Only the beginning is compared, since the rest of the line is the JSON library's own wording.
  EXPECT_THAT(
      ReadNightConfigText("{ not json", "Night2").errors.at(0),
      testing::StartsWith("nights.json: Night2: the file is not valid JSON (parse error at line 1, "));
  EXPECT_EQ(ReadNightConfigText("[1, 2]", "Night2").errors.at(0),
            "nights.json: Night2: the file must hold an object of nights");
  // A plain parse would silently keep one of the two values for "a". The repeat is reported
  // although it is in another night than the one asked for, and it comes before the complaint that
  // Night2 doesn't exist.
  EXPECT_EQ(ReadNightConfigText(R"({"Night1": {"Varnok": {"a": 1, "b": 2, "a": 3}}})", "Night2").errors.at(0),
            "nights.json: Night2: the file gives \"a\" twice in Night1.Varnok; which one is meant is unclear");
  // At the top level there is no path to name, so the message speaks of the outermost object.
  EXPECT_EQ(ReadNightConfigText(R"({"Night1": {}, "Night1": {}})", "Night1").errors.at(0),
            "nights.json: Night1: the file gives \"Night1\" twice in the outermost object; which one is meant "
            "is unclear");
  // This one goes through the folder, where the others pass text or parsed JSON. The error has to
  // give the full path that was tried, with the file name appended.
  const NightConfigResult missing = LoadNightConfig("/nonexistent-folder", "Night1");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("Night1: cannot read /nonexistent-folder/nights.json"), std::string::npos);
}

}  // namespace
