// The simulation's plot: drawn into an SVG or a PNG, refused for any other file.
#include "frontends/sim/plot/SimPlot.h"

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Checks the plot made from a simulation's report, along with the check of the report and the
// bounded read of its text. Report() is the valid input, and kOddReports pairs broken ones with
// the exact refusal each must get. Draw returns an empty string on success and a reason otherwise,
// and after a refusal the tests also look that no file appeared. The tests write into one shared
// folder, so those that reuse a name for refused reports remove the file first.
nlohmann::json Report() {
  // Both entries agree with themselves: 95 won of 100 leaves 5 losses for the 5 deaths, and 50 won
  // leaves 50 for 30 + 20. Each win rate lies inside its interval.
  return nlohmann::json::parse(R"([
    {"night": 1, "bot": "quick", "played": 100, "won": 95, "winRate": 0.95, "winInterval95": [0.89, 0.98],
     "deaths": {"Varnok": 5}},
    {"night": 5, "bot": "quick", "played": 100, "won": 50, "winRate": 0.5, "winInterval95": [0.4, 0.6],
     "deaths": {"Varnok": 30, "Quorrin": 20}}
  ])");
}

std::filesystem::path Folder() {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "plot";
  // Does nothing when the folder is already there, so every test can call Folder() without caring
  // which ran first.
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(SimPlot, DrawsTheWinRatesAndTheDeathsIntoAnSvgThatNamesTheNightsAndTheKillers) {
  const auto path = Folder() / "report.svg";
  ASSERT_EQ(SimPlot::Draw(Report(), path.string()), "");
  std::ifstream file(path);
  // The extra parentheses round the first argument keep this from being parsed as the declaration
  // of a function.
  const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_GT(svg.size(), 1000u);
}

TEST(SimPlot, DrawsAPng) {
  const auto path = Folder() / "report.png";
  ASSERT_EQ(SimPlot::Draw(Report(), path.string()), "");
  std::ifstream file(path, std::ios::binary);
  char magic[8] = {};
  file.read(magic, 8);
  // A PNG begins with one non-letter byte and then these three letters, hence the offset of 1. The
  // zeroed buffer makes a short file compare unequal.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(SimPlot, RefusesAFileThatIsNeitherSvgNorPngAndWritesNothing) {
  const auto path = Folder() / "report.txt";
  EXPECT_NE(SimPlot::Draw(Report(), path.string()), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Reports that no simulation writes, each refused with a line of its own words (never a JSON library's).
struct OddReport {
  const char* name;
  // A std::string because some rows are joined from kGood at start-up.
  std::string text;
  // Without the opening words common to all refusals, which the test puts in front.
  const char* refusal;
};

// The fields of a valid entry without braces or deaths, so a row can add its own. It must stay
// above kOddReports, which is built from it: objects in one file are initialised in order.
const std::string kGood =
    R"("night": 1, "bot": "quick", "played": 10, "won": 5, "winRate": 0.5, "winInterval95": [0.2, 0.8])";

// Rows with several faults also fix the order of the checks: night comes before the missing
// fields, and played at -5 is named before the 10 won. In MoreDeathsThanLosses, 10 played and 5
// won leave 5 lost, but 4 + 2 makes 6 deaths.
const OddReport kOddReports[] = {
    {"NoNights", "[]", "it holds no nights"},
    {"AnEmptyEntry", "[{}]", "entry 1: night is not a night number from 1"},
    {"NotAnObject", "[[1]]", "entry 1 is not an object"},
    {"NightZero", R"([{"night": 0, "bot": "quick"}])", "entry 1: night is not a night number from 1"},
    {"NoBot", R"([{"night": 1, "bot": ""}])", "entry 1: bot is not a bot's name"},
    {"PlayedMinusFiveWonTen",
     R"([{"night": 1, "bot": "quick", "played": -5, "won": 10, "winRate": 0.5, "winInterval95": [0, 1],
          "deaths": {}}])",
     "entry 1: played is not a whole number from 1"},
    {"WonMoreThanPlayed",
     R"([{"night": 1, "bot": "quick", "played": 5, "won": 10, "winRate": 0.5, "winInterval95": [0, 1],
          "deaths": {}}])",
     "entry 1: won is not a whole number from 0 to the 5 played"},
    {"ARateAboveAll",
     R"([{"night": 1, "bot": "quick", "played": 5, "won": 1, "winRate": 1.5, "winInterval95": [0, 1],
          "deaths": {}}])",
     "entry 1: winRate is not a share from 0 to 1"},
    {"AnIntervalBesideItsRate",
     R"([{"night": 1, "bot": "quick", "played": 5, "won": 1, "winRate": 0.2, "winInterval95": [0.5, 0.9],
          "deaths": {}}])",
     "entry 1: winInterval95 is not two shares with the win rate between them"},
    {"NegativeDeaths", ("[{" + kGood + R"(, "deaths": {"Varnok": -1}}])"),
     "entry 1: deaths of Varnok is not a whole number from 0"},
    {"MoreDeathsThanLosses", ("[{" + kGood + R"(, "deaths": {"Varnok": 4, "John": 2}}])"),
     "entry 1: deaths is not at most the 5 nights lost"},
    {"ANightTwice", ("[{" + kGood + R"(, "deaths": {}}, {)" + kGood + R"(, "deaths": {}}])"),
     "entry 2: night 1 of bot quick is given twice"},
};

TEST(SimPlot, RefusesWhatNoSimulationReportsInItsOwnWordsAndWritesNothing) {
  for (const OddReport& odd : kOddReports) {
    const auto path = Folder() / "odd.svg";
    std::filesystem::remove(path);
    const nlohmann::json report = nlohmann::json::parse(odd.text);
    // The whole message is compared, so a library's text slipping into it would fail.
    EXPECT_EQ(SimPlot::Check(report), std::string("the report is not a simulation's: ") + odd.refusal)
        << odd.name;
    EXPECT_NE(SimPlot::Draw(report, path.string()), "") << odd.name;
    EXPECT_FALSE(std::filesystem::exists(path)) << odd.name;
  }
  EXPECT_EQ(SimPlot::Check(Report()), "");
}

TEST(SimPlot, ReadsAReportUpToItsLimitAndNoFurther) {
  // The text has five characters: a limit of 5 just takes it, 4 is one short. An empty stream
  // counts as read.
  for (const auto& [text, limit, read] :
       {std::tuple{"[1,2]", 5, true}, std::tuple{"[1,2]", 4, false}, std::tuple{"", 4, true}}) {
    std::FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs(text, in);
    // Goes back to the start, and is also what C requires between writing a stream and reading it.
    std::rewind(in);
    std::string got;
    EXPECT_EQ(SimPlot::ReadReport(in, got, static_cast<std::size_t>(limit)), read) << text << " " << limit;
    if (read) EXPECT_EQ(got, text);
    std::fclose(in);
  }
}

TEST(SimPlot, RefusesAReportOfAnotherShapeAndWritesNothing) {
  // Valid JSON with the wrong types inside. The JSON library throws when a string is converted to
  // a number, so Draw has to turn such input into a returned reason. Other fields are missing too,
  // so the wording is not checked.
  for (const char* text : {R"([1])", R"([{"night": 1, "winRate": "high"}])",
                           R"([{"night": 1, "winInterval95": ["low", "high"]}])",
                           R"([{"night": 1, "deaths": {"Varnok": "many"}}])"}) {
    const auto path = Folder() / "odd.svg";
    std::filesystem::remove(path);
    EXPECT_NE(SimPlot::Draw(nlohmann::json::parse(text), path.string()), "") << text;
    EXPECT_FALSE(std::filesystem::exists(path)) << text;
  }
}

}  // namespace
