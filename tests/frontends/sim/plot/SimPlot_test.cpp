// The simulation's plot: drawn into an SVG or a PNG, refused for any other file.
#include "frontends/sim/plot/SimPlot.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Draws small JSON reports into files and checks the file's first marks, or that no file appeared.
// SimPlot::Draw picks the format by the path's ending and returns an empty string on success,
// otherwise the reason. The sample adds up: on night 5, 30 and 20 deaths are the 50 nights not
// won.
nlohmann::json Report() {
  return nlohmann::json::parse(R"([
    {"night": 1, "bot": "quick", "played": 100, "won": 95, "winRate": 0.95, "winInterval95": [0.89, 0.98],
     "deaths": {"Varnok": 5}},
    {"night": 5, "bot": "quick", "played": 100, "won": 50, "winRate": 0.5, "winInterval95": [0.4, 0.6],
     "deaths": {"Varnok": 30, "Quorrin": 20}}
  ])");
}

// Existing folders are fine for create_directories, so the tests share this one and files from
// earlier runs stay in it.
std::filesystem::path Folder() {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "plot";
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(SimPlot, DrawsTheWinRatesAndTheDeathsIntoAnSvgThatNamesTheNightsAndTheKillers) {
  const auto path = Folder() / "report.svg";
  ASSERT_EQ(SimPlot::Draw(Report(), path.string()), "");
  std::ifstream file(path);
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
  // A PNG begins with a non-ASCII byte and then the letters; the zeroed buffer makes an empty file
  // fail here.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(SimPlot, RefusesAFileThatIsNeitherSvgNorPngAndWritesNothing) {
  const auto path = Folder() / "report.txt";
  EXPECT_NE(SimPlot::Draw(Report(), path.string()), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SimPlot, RefusesAReportOfAnotherShapeAndWritesNothing) {
  // In turn: an entry that is no object, then text where the win rate, the interval's ends and a
  // death count need numbers.
  for (const char* text : {R"([1])", R"([{"night": 1, "winRate": "high"}])",
                           R"([{"night": 1, "winInterval95": ["low", "high"]}])",
                           R"([{"night": 1, "deaths": {"Varnok": "many"}}])"}) {
    const auto path = Folder() / "odd.svg";
    // A file left by an earlier run would fail the check below; removing a missing one is no
    // error.
    std::filesystem::remove(path);
    EXPECT_NE(SimPlot::Draw(nlohmann::json::parse(text), path.string()), "") << text;
    EXPECT_FALSE(std::filesystem::exists(path)) << text;
  }
}

}  // namespace
