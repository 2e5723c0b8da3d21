// Headless runs of the whole game: they start in the menu, print every scene change, keep to the same
// lines at any frame rate through the cut scene and the transitions, and end where the player left off.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontends/sim/HeadlessRun.h"
#include "frontends/sim/PlayerActionText.h"
#include "scenes/CutSceneBuilder.h"
#include "tests/CaseName.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The scene stays unset, which starts the run in the menu. A script that does not parse makes
// value() throw, so a typo in a test's actions fails that test instead of playing an empty list.
RunOptions Options(const std::string& actions, std::uint64_t seed = 1) {
  RunOptions options;
  options.seed = seed;
  std::string error;
  options.actions = ParseActionScript(actions, error).value();
  return options;
}

// Takes the options by value, so a test can run one set at several frame rates. Each run gets a
// fresh data folder; otherwise the saves and settings of one run could change the lines of the
// next.
RunResult RunGame(RunOptions options, double fps = 60, double step = 0) {
  options.fps = fps;
  options.step = step;
  options.dataDir = GameWorld::FreshDataDir().string();
  return HeadlessRun::Run(options);
}

// Compares whole lines, the time included, so a scene change at another millisecond counts as
// missing.
bool Has(const RunResult& result, const std::string& line) {
  return std::find(result.lines.begin(), result.lines.end(), line) != result.lines.end();
}

TEST(HeadlessGameRun, ARunWithNoSceneStartsInTheMenuAndPrintsTheNightItPlaysInto) {
  RunOptions options = Options("wait 1, play");
  options.until = 20;
  const RunResult result = RunGame(options);
  // The glitch peaks 0.45 s after the press, the story lasts its length, the closing fade one second.
  EXPECT_TRUE(Has(result, "9.950 scene Night1")) << testing::PrintToString(result.lines);
  EXPECT_EQ(result.scene, "Night1");
  EXPECT_EQ(result.outcome, RunResult::Outcome::Running);
  const auto scene = std::find(result.lines.begin(), result.lines.end(), "9.950 scene Night1");
  // Stops the test here if the line is missing, because std::next below must not step past the
  // end.
  ASSERT_NE(scene, result.lines.end());
  EXPECT_EQ(*std::next(scene), "9.950 Laod Json") << "the change comes before the new scene's own lines";
}

TEST(HeadlessGameRun, AWholeEveningInTheMenuAndTheNightGivesTheSameLinesAtAnyFrameRate) {
  RunOptions options = Options(
      "wait 0.7, supplies, settings, fps 90, volume music 0.3, toggle captions, close, wait 1.3, play, wait "
      "4, "
      "skip, wait 6, lamp, monitor, camera 2, wait 20, armchair, pause, wait 2, menu, wait 2.5, play, wait "
      "9.1, "
      "pause, wait 1, resume, wait 40, pause, wait 1, resume, wait 30",
      5);
  options.until = 120;
  const std::vector<std::string> at60 = RunGame(options, 60).lines;
  // Guards the comparisons below: runs that printed next to nothing would match each other without
  // proving anything.
  ASSERT_GT(at60.size(), 20u);
  EXPECT_EQ(RunGame(options, 30).lines, at60);
  EXPECT_EQ(RunGame(options, 144).lines, at60);
  EXPECT_EQ(RunGame(options, 60, 0.5).lines, at60);
  // At 7 frames a second a frame lasts about 0.143 s, so most of the script's times fall between
  // two frames, and the lines must still carry the exact moments.
  EXPECT_EQ(RunGame(options, 7).lines, at60);
}

TEST(HeadlessGameRun, ARunThatEndsInTheMenuSaysSoOnceItHasSettled) {
  const RunResult result = RunGame(Options("wait 1, settings, fps 30, close"));
  EXPECT_EQ(result.outcome, RunResult::Outcome::Elsewhere);
  EXPECT_EQ(result.lines.back(), "in BaseMenu");
  // The last actions fall at 1 s and no end is set, so the run goes on for two more seconds before
  // it reports where it is.
  EXPECT_DOUBLE_EQ(result.endTime, 3.0);
  EXPECT_EQ(RunGame(Options("wait 1, settings, fps 30, close"), 7).endTime, 3.0) << "at any frame rate";
}

TEST(HeadlessGameRun, ALastPlayIsFollowedIntoTheNight) {
  RunOptions options = Options("play");
  const RunResult result = RunGame(options);
  // The press comes at 0 here rather than at 1 as in the first test, so the scene starts one
  // second earlier than 9.950.
  EXPECT_TRUE(Has(result, "8.950 scene Night1"));
  EXPECT_EQ(result.outcome, RunResult::Outcome::Killed) << "an idle night ends at its kill";
}

TEST(HeadlessGameRun, LeavingANightForTheMenuEndsTheRunInTheMenu) {
  const RunResult result = RunGame(Options("play, wait 1, skip, wait 5, pause, menu"));
  // The skip at 1 s cuts the story short and leaves the one-second fade, so the night starts at
  // 2.000 instead of 8.950. The menu action falls at 1 + 5 = 6 s, and its scene change carries
  // that same time.
  EXPECT_TRUE(Has(result, "2.000 scene Night1")) << testing::PrintToString(result.lines);
  EXPECT_TRUE(Has(result, "6.000 scene BaseMenu"));
  EXPECT_EQ(result.lines.back(), "in BaseMenu");
}

TEST(HeadlessGameRun, ANightStartedByNameStillReturnsToTheMenu) {
  RunOptions options = Options("pause, menu");
  options.scene = "Night2";
  const RunResult result = RunGame(options);
  EXPECT_TRUE(Has(result, "0.000 scene BaseMenu"));
  EXPECT_EQ(result.lines.back(), "in BaseMenu");
}

// A row pairs what a player might type with the tidy form that Name() gives for the parsed action.
struct ScriptCase {
  const char* text;
  const char* name;  // the action's text form, or null when it is refused
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class MenuActionText : public testing::TestWithParam<ScriptCase> {};

TEST_P(MenuActionText, ParsesIntoItsActionOrIsRefused) {
  const auto action = PlayerActionText::Parse(GetParam().text);
  if (!GetParam().name) {
    // The message is evaluated only when the expectation fails, that is when there is an action,
    // so the dereference never meets an empty one.
    EXPECT_FALSE(action) << PlayerActionText::Name(*action);
    return;
  }
  ASSERT_TRUE(action);
  EXPECT_EQ(PlayerActionText::Name(*action), GetParam().name);
}

// Accepted rows show that capitals and repeated spaces are evened out, as "FPS  90" becomes "fps
// 90". Refused rows step past a limit, such as a volume of 1.5, or leave out a word or a number.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuActionText,
    testing::Values(ScriptCase{"FPS  90", "fps 90"}, ScriptCase{"quality 0", "quality 0"},
                    ScriptCase{"volume Music 0.25", "volume music 0.25"},
                    ScriptCase{"volume master 1", "volume master 1"},
                    ScriptCase{"toggle Left-Handed", "toggle left-handed"},
                    ScriptCase{"toggle vibration off", "toggle vibration off"},
                    ScriptCase{"supplies", "supplies"}, ScriptCase{"close", "close"},
                    ScriptCase{"fps 0", nullptr}, ScriptCase{"fps x", nullptr},
                    ScriptCase{"quality -1", nullptr}, ScriptCase{"volume music 1.5", nullptr},
                    ScriptCase{"volume music", nullptr}, ScriptCase{"volume 0.5", nullptr},
                    ScriptCase{"toggle", nullptr}, ScriptCase{"fps", nullptr}),
    [](const auto& info) { return testnames::CaseName(info.param.text); });

}  // namespace
