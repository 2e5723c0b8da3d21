// Tests of the world's log: lines with their times, the sink and the free helpers.
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ModelTestWorld.h"

namespace engine {
namespace {

// Lines are written through a world's log, through the free helpers or to a log standing alone,
// then read back from the kept lines or from a sink. A line carries its level and two clocks, real
// time and game time, and the sink gets it whether or not it is also kept.
class LogTest : public enginetest::ModelTestWorld {};

TEST_F(LogTest, LinesKeepTheRealAndGameTimeTheyWereWrittenAt) {
  // At half speed, two real seconds move the game's clock by one, so the two times can't be
  // mistaken for each other.
  world.SetTimeScale(0.5f);
  world.Advance(Seconds(2));
  world.log().Info("Game Over");
  const LogLine& line = world.log().Lines().back();
  EXPECT_EQ(line.text, "Game Over");
  EXPECT_EQ(line.level, LogLevel::Info);
  EXPECT_EQ(line.realTime, Seconds(2));
  EXPECT_EQ(line.gameTime, Seconds(1));
}

TEST_F(LogTest, LevelsAreKept) {
  // Clears what was logged before, so that the indexes below start at this test's first line.
  world.log().ClearLines();
  world.log().Info("a");
  world.log().Warning("b");
  world.log().Error("c");
  ASSERT_EQ(world.log().Lines().size(), 3u);
  EXPECT_EQ(world.log().Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(world.log().Lines()[2].level, LogLevel::Error);
}

TEST_F(LogTest, TheSinkSeesEveryLineAlsoWhenNoneAreKept) {
  std::vector<std::string> seen;
  world.log().SetSink([&](const LogLine& line) { seen.push_back(line.text); });
  world.log().SetKeepLines(false);
  // Turning keeping off affects new lines; those already kept have to be cleared separately.
  world.log().ClearLines();
  world.log().Info("Kill");
  world.log().Info("Look Complete");
  EXPECT_EQ(seen, (std::vector<std::string>{"Kill", "Look Complete"}));
  EXPECT_TRUE(world.log().Lines().empty());
}

TEST_F(LogTest, CountAndContainsMatchWholeLines) {
  world.log().Info("Kill");
  world.log().Info("Kill");
  world.log().Info("Kill it");
  // The longer "Kill it" isn't counted, since the text must match from end to end.
  EXPECT_EQ(world.log().Count("Kill"), 2u);
  EXPECT_TRUE(world.log().Contains("Kill it"));
  EXPECT_FALSE(world.log().Contains("Kil"));
}

TEST_F(LogTest, TheFreeHelpersWriteToTheCurrentWorld) {
  // The helpers are given no log: they find it through the current world, which here is the
  // fixture's.
  LogInfo("info");
  LogWarning("warning");
  LogError("error");
  EXPECT_TRUE(world.log().Contains("info"));
  EXPECT_EQ(world.log().Lines().back().level, LogLevel::Error);
}

TEST(Log, ALineIsFormattedWithItsTimesAndLevel) {
  const LogLine line{Seconds(1.5), Seconds(0.25), LogLevel::Warning, "Spawn Dominik on 2"};
  // Times are written in seconds with three decimals, so 1.5 becomes 1.500, and the warning level
  // is shortened to WARN.
  EXPECT_EQ(Log::FormatLine(line), "[real 1.500 | game 0.250] WARN Spawn Dominik on 2");
}

TEST(Log, AFileSinkAppendsFormattedLines) {
  const char* root = std::getenv("NIGHTDESK_TEST_TMP");
  const std::filesystem::path dir(root ? root : std::filesystem::temp_directory_path().string());
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "log-sink-test.log").string();
  // The sink appends, so a file left by an earlier run would add its lines to the comparison.
  std::filesystem::remove(path);
  // This log belongs to no world, and its lines carry zero for both times.
  Log log;
  log.SetSink(Log::FileSink(path));
  log.Info("first");
  log.Info("second");
  // The log and its sink are still alive here, so each line must have reached the file by the time
  // its call returned.
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "[real 0.000 | game 0.000] INFO first\n[real 0.000 | game 0.000] INFO second\n");
}

TEST(Log, AFileThatCannotBeOpenedFallsBackToStandardError) {
  Log log;
  // The folder doesn't exist, so opening fails; the sink must still be usable and the line still
  // be kept.
  log.SetSink(Log::FileSink("/nonexistent-folder/for/sure/log.txt"));
  log.Info("still written somewhere");
  EXPECT_TRUE(log.Contains("still written somewhere"));
}

}  // namespace
}  // namespace engine
