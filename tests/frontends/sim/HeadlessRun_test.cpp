// Headless runs: the action list, the outcome line, and the same lines at any frame rate or step.
#include "frontends/sim/HeadlessRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Platform.h"
#include "frontends/sim/BotPlayer.h"
#include "frontends/sim/PlayerActionText.h"
#include "game/night/NightTime.h"
#include "tests/frontends/sim/RunLines.h"
#include "tests/scenes/NightWorld.h"

namespace {

// Every run made from these options names a save folder; the test of the throwaway folder clears
// it again. As value() throws on a script that does not parse, a bad action list fails the test at
// once.
RunOptions Options(const std::string& scene, std::uint64_t seed, const std::string& actions) {
  RunOptions options;
  options.scene = scene;
  options.seed = seed;
  options.dataDir = NightWorld::DataDir().string();
  std::string error;
  options.actions = ParseActionScript(actions, error).value();
  return options;
}

// A night's worth of everything a player does, with continues to keep it going after kills.
std::string BusyNight() {
  std::string script = "lamp, wait 1.5, monitor";
  for (int round = 0; round < 40; ++round) {
    // The two cameras lie three apart and wrap within 1 to 6: round 0 takes 1 and 4, round 5 takes
    // 6 and 3. The waits of a round add up to 8.6 s, so forty rounds and the opening 1.5 s make
    // 345.5 s of script.
    script += ", wait 2.25, camera " + std::to_string(round % 6 + 1) + ", wait 3.1, camera " +
              std::to_string((round + 3) % 6 + 1) +
              ", wait 1.7, armchair, generator, dog, call, buy, wait 0.9, "
              "generator, continue, wait 0.4, pause, wait 0.25, resume, monitor";
  }
  return script;
}

TEST(HeadlessRun, AWholeNightGivesTheSameLinesAt30And144FramesAndInHalfSecondSteps) {
  RunOptions options = Options("Night5", 21, BusyNight());
  // Well past the script's 345.5 s, so the comparison also covers a stretch with no input.
  options.until = 620;
  const std::vector<std::string> at60 = Lines(options, 60, 0);
  // Rules out a run that ended early, whose few lines would agree at any rate.
  ASSERT_GT(at60.size(), 200u);
  EXPECT_EQ(Lines(options, 30, 0), at60);
  EXPECT_EQ(Lines(options, 144, 0), at60);
  EXPECT_EQ(Lines(options, 60, 0.5), at60);
}

TEST(HeadlessRun, AReloadHappensAtTheSameMomentWhateverTheFrames) {
  // The continue falls at 95 s, the reload at 98 and the last two actions at 103, so the lines
  // after the reload show whether it shifted anything.
  RunOptions options =
      Options("Night2", 4, "monitor, wait 95, continue, wait 3, reload, wait 5, lamp, monitor");
  options.until = 200;
  const std::vector<std::string> at60 = Lines(options, 60, 0);
  EXPECT_EQ(Lines(options, 30, 0), at60);
  EXPECT_EQ(Lines(options, 7, 0), at60);
  EXPECT_EQ(Lines(options, 60, 0.5), at60);
}

TEST(HeadlessRun, AnIdleNightEndsAtTheKillWithItsKillerAndClock) {
  // With neither actions nor an end time, only the kill can end this run.
  const RunResult result = HeadlessRun::Run(Options("Night1", 5, ""));
  ASSERT_EQ(result.outcome, RunResult::Outcome::Killed);
  EXPECT_EQ(result.killer, present::EnemyKind::Varnok);
  EXPECT_EQ(result.lines.back(), "killed by Varnok at " + result.clock);
  ASSERT_EQ(result.kills.size(), 1u);
  EXPECT_EQ(result.kills[0].killer, present::EnemyKind::Varnok);
  EXPECT_EQ(NightTime::Face(result.kills[0].clock), result.clock) << "the clock stands still under the kill";
  EXPECT_EQ(result.kills[0].at, result.endTime);
  // Nothing after the kill is printed, and the kill is the line before the outcome's neighbours.
  const auto over = std::find_if(result.lines.begin(), result.lines.end(),
                                 [](const std::string& l) { return l.ends_with(" Game Over"); });
  ASSERT_NE(over, result.lines.end());
  // The time is the text before the first space, as in "12.500 Game Over", which gives "12.500".
  const std::string overTime = over->substr(0, over->find(' '));
  // The loop stops short of the last line, because that one is the outcome, "killed by ...", and
  // has no time in front.
  for (auto it = over; it + 1 != result.lines.end(); ++it) EXPECT_EQ(it->substr(0, it->find(' ')), overTime);
}

TEST(HeadlessRun, TheLogsWordsDecideNothing) {
  RunOptions options = Options("Night1", 5, "lamp");
  options.until = 20;
  // The hook runs each frame and writes the three phrases once, after five seconds. The run must
  // take its outcome, kills and continues from the game's state, so log text that merely looks
  // like an ending has to leave them untouched.
  options.beforeStart = [](engine::World& world) {
    // The flag lives in the lambda's own capture, which is why the lambda is mutable: it has to
    // remember between frames that it has spoken.
    world.AddFrameHook([&world, said = false]() mutable {
      if (world.RealTime() > engine::Seconds(5) && !said) {
        said = true;
        world.log().Info("Game Over");
        world.log().Info("Game Win");
        world.log().Info("Game UnOver");
      }
    });
  };
  const RunResult result = HeadlessRun::Run(options);
  EXPECT_EQ(result.outcome, RunResult::Outcome::Running);
  EXPECT_TRUE(result.kills.empty());
  EXPECT_TRUE(result.continues.empty());
  EXPECT_EQ(result.endTime, 20);
}

TEST(HeadlessRun, UntilStopsARunningNightAndPrintsItsClock) {
  RunOptions options = Options("Night1", 5, "lamp");
  options.until = 30;
  const RunResult result = HeadlessRun::Run(options);
  EXPECT_EQ(result.outcome, RunResult::Outcome::Running);
  EXPECT_EQ(result.lines.back(), "running at " + result.clock);
  EXPECT_EQ(result.endTime, 30);
  EXPECT_EQ(result.lines[1], "0.000 > lamp");
}

TEST(HeadlessRun, LinesCarryTheUnscaledClockSoWaitsGoOnWhilePaused) {
  // The 20 s wait passes wholly while the game is paused. If waits followed game time, the resume
  // could never fall due; on the unscaled clock it comes at 10 + 20 = 30 s and the lamp at 31.
  RunOptions options = Options("Night1", 5, "wait 10, pause, wait 20, resume, wait 1, lamp");
  options.until = 40;
  const RunResult result = HeadlessRun::Run(options);
  const auto has = [&](const std::string& line) {
    return std::find(result.lines.begin(), result.lines.end(), line) != result.lines.end();
  };
  EXPECT_TRUE(has("10.000 > pause"));
  EXPECT_TRUE(has("30.000 > resume"));
  EXPECT_TRUE(has("31.000 > lamp"));
}

// The night's own lines in their order, without their times and without the pauses and the saves they
// bring: a paused night and an unpaused one with the same inputs at the same game times must give these
// alike.
std::vector<std::string> NightLines(const RunOptions& options) {
  std::vector<std::string> night;
  for (const std::string& line : HeadlessRun::Run(options).lines) {
    // Cuts up to the first space, so "30.000 > resume" becomes "> resume". A line with no space
    // stays whole, since npos + 1 wraps to 0. The outcome line loses its first word, but it does
    // so in both runs, so the comparison still holds.
    const std::string text = line.substr(line.find(' ') + 1);
    // Pausing also writes saves and log lines that an unpaused night lacks, so these go as well as
    // the pause inputs themselves.
    const bool pausing = text == "> pause" || text == "> resume" || text == "> background" ||
                         text == "> foreground" || text.find("Json") != std::string::npos ||
                         text.find("{GameLog}") != std::string::npos;
    if (!pausing) night.push_back(text);
  }
  return night;
}

// One night to play twice, with and without pauses; the seed must be the same for both, or the
// nights would differ anyway.
struct PausedNight {
  const char* scene;
  std::uint64_t seed;
};

void PrintTo(const PausedNight& c, std::ostream* os) {
  *os << c.scene << " seed " << c.seed;
}

class PausedNights : public testing::TestWithParam<PausedNight> {};

// Pauses of the game and of the system between the same inputs: events that fall due at one instant
// (a tween's countdown and a spawn, say) keep their order across them, so the night is the same.
TEST_P(PausedNights, GiveTheSameNightAsUnpausedOnesWithTheSameInputsAtTheSameGameTimes) {
  // Counted in game time, the inputs fall at 0, 10, 12, 20, 30, 45, 48, 68, 98 and 99 s.
  const std::string played =
      "lamp, wait 10, monitor, wait 2, camera 3, wait 8, camera 1, wait 10, armchair, wait 15, monitor, "
      "wait 3, camera 2, wait 20, armchair, wait 30, monitor, wait 1, camera 4, wait 40";
  // The same inputs at the same game times, with 15.501 s of pauses between them. For instance,
  // camera 1 at 20 s is followed by 3 s, a pause and 7 s, so the armchair still comes at 30.
  // Anyone who edits one script must edit the other to match.
  const std::string paused =
      "lamp, wait 10, monitor, wait 2, pause, wait 7, resume, camera 3, wait 8, camera 1, wait 3, pause, "
      "wait 4.5, resume, wait 7, armchair, wait 15, monitor, pause, wait 1, resume, wait 3, camera 2, "
      "wait 20, armchair, wait 10, pause, wait 0.001, resume, wait 20, background, wait 3, foreground, "
      "resume, monitor, wait 1, camera 4, wait 40";
  RunOptions options = Options(GetParam().scene, GetParam().seed, played);
  const std::vector<std::string> unpaused = NightLines(options);
  options = Options(GetParam().scene, GetParam().seed, paused);
  EXPECT_EQ(NightLines(options), unpaused);
}

INSTANTIATE_TEST_SUITE_P(Table, PausedNights,
                         testing::Values(PausedNight{"Night3", 5}, PausedNight{"Night2", 3},
                                         PausedNight{"Night5", 7}),
                         [](const testing::TestParamInfo<PausedNight>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // parts are joined without a space, as in "Night3Seed5".
                           return std::string(info.param.scene) + "Seed" + std::to_string(info.param.seed);
                         });

TEST(HeadlessRun, AnActionOutOfReachIsPrintedAsSuch) {
  // The order matters: camera 2 is out of reach while the monitor is down and works once it is up.
  // Camera 9 parses, since the script takes 1 to 12, but Night1 has only six cameras. With no
  // waits, everything falls at 0.000.
  RunOptions options = Options("Night1", 5, "camera 2, monitor, camera 9, camera 2");
  options.until = 1;
  const RunResult result = HeadlessRun::Run(options);
  EXPECT_EQ(result.lines[1], "0.000 > camera 2 (not in reach)");
  EXPECT_EQ(result.lines[2], "0.000 > monitor");
  EXPECT_EQ(result.lines[3], "0.000 > camera 9 (not in reach)");
  EXPECT_EQ(result.lines[4], "0.000 > camera 2");
}

// The player's own save folder and the system's temporary folder, pointed at test folders for one test.
class ScopedFolders {
 public:
  // The environment belongs to the whole process, so this must be built before the run that is to
  // see it and must outlive that run.
  ScopedFolders(const std::filesystem::path& own, const std::filesystem::path& tmp) {
    Set("NIGHTDESK_DATA_DIR", own.string());
    Set("TMPDIR", tmp.string());
  }
  // Puts the old values back even when an assertion leaves the test early. A variable that was not
  // set before is removed again, because an empty value is not the same as none.
  ~ScopedFolders() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    // The old value is copied before setenv runs, as the pointer from getenv may no longer be
    // valid after it.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
  // Each name with its earlier value; nullopt means the variable was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(HeadlessRun, WithoutASaveFolderOfItsOwnARunSavesIntoAThrowawayOneAndLeavesThePlayersSaveAlone) {
  RunOptions options = Options("Night1", 5, "lamp, wait 2, pause, menu");
  // Copied before the next line clears the option, so the test still has a folder of its own to
  // build in.
  const std::filesystem::path root = options.dataDir;
  options.dataDir.clear();
  const std::filesystem::path own = root / "own", tmp = root / "tmp";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(tmp);
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the run starts.
  std::ofstream(own / "data.json") << "the player's progress";
  ScopedFolders folders(own, tmp);

  std::string savedIn;
  // The hook is used only to learn the folder while the world exists; it returns no player, so the
  // action list alone plays. savedIn is captured by reference and has to outlive the run.
  options.player = [&savedIn](engine::World& world) {
    savedIn = world.platform().PersistentDataPath();
    return nullptr;
  };
  const RunResult result = HeadlessRun::Run(options);
  EXPECT_EQ(result.outcome, RunResult::Outcome::Elsewhere) << "the menu action saved and left the night";

  EXPECT_EQ(std::filesystem::path(savedIn).parent_path(), tmp) << savedIn;
  EXPECT_FALSE(std::filesystem::exists(savedIn)) << "the throwaway folder is removed at the end";
  // Checks for anything else left behind: the removed save folder must have been the only thing
  // the run put there.
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  std::ifstream file(own / "data.json");
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the player's progress");
  // A backup beside the save would show that the run had written there, even if the text came out
  // the same.
  EXPECT_FALSE(std::filesystem::exists(own / "data.json.bak"));
}

TEST(HeadlessRun, AGivenSaveFolderIsTheOneTheRunSavesInto) {
  RunOptions options = Options("Night1", 5, "lamp, wait 2, pause, menu");
  const std::filesystem::path dir = options.dataDir;
  HeadlessRun::Run(options);
  EXPECT_TRUE(std::filesystem::exists(dir / "data.json"));
}

// For an accepted script, error is null and expected lists each action with its time in seconds
// from the start. For a refused one, error is a piece of the message to look for.
struct ScriptCase {
  const char* text;
  std::vector<std::pair<double, std::string>> expected;  // empty with `error` set: refused
  const char* error;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ActionScriptText : public testing::TestWithParam<ScriptCase> {};

TEST_P(ActionScriptText, ParsesIntoTimedActionsOrNamesTheBadItem) {
  std::string error;
  const auto actions = ParseActionScript(GetParam().text, error);
  if (GetParam().error) {
    EXPECT_FALSE(actions);
    // Looks for a part of the message, so a row may leave out the quoted item and keep only the
    // rule it broke.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    return;
  }
  ASSERT_TRUE(actions) << error;
  std::vector<std::pair<double, std::string>> got;
  for (const TimedAction& a : *actions) got.emplace_back(a.at, PlayerActionText::Name(a.action));
  // The times are compared exactly, which works because the table uses sums such as 2.5 and 3.5
  // that a double holds without rounding.
  EXPECT_EQ(got, GetParam().expected);
}

// A wait adds to the clock and yields no action of its own: "wait 1, wait 2.5, continue" gives one
// action at 3.5. Empty items between commas are skipped, and line ends part items as commas do. In
// the last row the message shows the control character as text, so it never reaches a terminal
// raw.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionScriptText,
    testing::Values(ScriptCase{"", {}, nullptr},
                    ScriptCase{"monitor, wait 2, camera 3, wait 0.5, armchair, lamp",
                               {{0, "monitor"}, {2, "camera 3"}, {2.5, "armchair"}, {2.5, "lamp"}},
                               nullptr},
                    ScriptCase{" Monitor ,WAIT 1,  start   over ,, dog",
                               {{0, "monitor"}, {1, "start over"}, {1, "dog"}},
                               nullptr},
                    ScriptCase{"wait 1, wait 2.5, continue", {{3.5, "continue"}}, nullptr},
                    ScriptCase{"monitor, jump", {}, "\"jump\" is not an action"},
                    ScriptCase{"camera 0", {}, "\"camera 0\": the camera is a whole number from 1 to 12"},
                    ScriptCase{"camera x", {}, "\"camera x\": the camera is a whole number from 1 to 12"},
                    ScriptCase{"camera 13", {}, "\"camera 13\": the camera is a whole number from 1 to 12"},
                    ScriptCase{"fps 1e9", {}, "\"fps 1e9\": the frame rate is a whole number from 1 to 1000"},
                    ScriptCase{
                        "volume music nan", {}, "\"volume music nan\": the volume is a number from 0 to 1"},
                    ScriptCase{"wait", {}, "\"wait\": a wait is a number from 0 to 86400 (seconds)"},
                    ScriptCase{"wait -1", {}, "a wait is a number from 0 to 86400 (seconds)"},
                    ScriptCase{"wait 2s", {}, "a wait is a number from 0 to 86400 (seconds)"},
                    ScriptCase{"wait nan", {}, "a wait is a number from 0 to 86400 (seconds)"},
                    ScriptCase{"wait 1e300", {}, "a wait is a number from 0 to 86400 (seconds)"},
                    // An actions file written on Windows.
                    ScriptCase{"monitor\r\nwait 2\r\ncamera 3\r\n", {{0, "monitor"}, {2, "camera 3"}}, nullptr},
                    ScriptCase{"lamp\x1b[2J", {}, "\"lamp\\x1b[2j\" is not an action"}));

TEST(ActionScript, LastsAsLongAsItsWaitsTrailingOnesIncluded) {
  const auto length = [](std::string_view text) {
    std::string error;
    // Starts at a value no script can last, so a parser that left the length unset would fail.
    double seconds = -1;
    EXPECT_TRUE(ParseActionScript(text, error, &seconds)) << error;
    return seconds;
  };
  // 3 + 1 + 1 = 5, although the last action falls at 4 s; the trailing wait can't be read off the
  // list of actions, hence the separate length.
  EXPECT_DOUBLE_EQ(length("wait 3,monitor,wait 1,camera 3,wait 1"), 5.0);
  EXPECT_DOUBLE_EQ(length("monitor"), 0.0);
  EXPECT_DOUBLE_EQ(length(" WAIT 2.5 , lamp"), 2.5);
  // As an actions file gives it, one item a line.
  EXPECT_DOUBLE_EQ(length("monitor\nwait 2\ncamera 3\nwait 1.5\n"), 3.5);
}

TEST(PlayerAction, EveryNameReadsBackAsItself) {
  for (std::string name : PlayerActionText::Names()) {
    // The list gives the camera as a pattern rather than an action, so a real number stands in for
    // the N.
    if (name == "camera N") name = "camera 4";
    const auto action = PlayerActionText::Parse(name);
    ASSERT_TRUE(action) << name;
    EXPECT_EQ(PlayerActionText::Name(*action), name);
  }
}

}  // namespace
