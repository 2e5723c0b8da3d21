// The whole command line, subcommand by subcommand: a refused line exits non-zero with one line that
// says why, no number runs away, and no command writes outside the folder it was given.
#include "frontends/cli/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "game/save/SaveFile.h"
#include "tests/game/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// One command line: what it is given, what it must give back. In the arguments, the expected lines
// and the checks, DIR is the folder the command is given and DATA a copy of the game's data.
struct Line {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // The words after the program name; the test puts "nightdesk" in front of them.
  std::vector<std::string> args;
  int code;
  std::string error = {};   // the one line on stderr (its beginning), or none when empty
  // Searched for as written, without filling in DIR or DATA. The help row relies on that, since
  // NIGHTDESK_GAME_DATA contains one of those words.
  std::string output = {};  // something stdout holds
  // Runs after the folders are set up and before the command, to plant a file or damage the copied
  // game data.
  std::function<void(const fs::path& dir, const fs::path& data)> before = {};
  // Failures to inject into saving while the command runs; an empty list installs no injection at
  // all.
  std::vector<Core::SaveFile::Fault> faults = {};
  // Runs last, for checks on what the command left in its folder.
  std::function<void(const fs::path& dir)> after = {};
};

// Keeps GoogleTest from dumping the struct's bytes when a row fails.
void PrintTo(const Line& line, std::ostream* out) {
  *out << line.name;
}

// Puts real paths in place of the words DIR and DATA wherever they occur, even inside a longer
// word: "DIR/x.png" becomes a file in the test's folder. Arguments and expected errors must
// therefore not use these capitals for anything else.
std::string Replaced(std::string text, const fs::path& dir, const fs::path& data) {
  for (const auto& [word, path] : {std::pair{"DIR", dir.string()}, std::pair{"DATA", data.string()}}) {
    // The search goes on after the inserted path, so a path that itself contains the word is not
    // expanded again without end.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + path.size()))
      text.replace(at, std::string(word).size(), path);
  }
  return text;
}

// Reads the bytes as they are; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Night 1's clock (the first in the file) gets a period of 0, which its checks refuse.
void BreakNightOne(const fs::path&, const fs::path& data) {
  const fs::path nights = data / "nights.json";
  std::string text = ReadFile(nights);
  // The key must be in the file with exactly this spacing. If it were not found, replace would
  // throw std::out_of_range and the test would fail rather than run on unbroken data.
  const std::size_t at = text.find("\"TimeToSecond\": ");
  // Replaces the key together with its value, up to the comma, line end or brace after it:
  // "TimeToSecond": 90, would become "TimeToSecond": 0, with the comma kept, so the file stays
  // valid JSON and only the game's own checks refuse it.
  text.replace(at, text.find_first_of(",\n}", at) - at, "\"TimeToSecond\": 0");
  std::ofstream(nights, std::ios::binary | std::ios::trunc) << text;
}

void WriteActions(const fs::path& dir, const fs::path&) {
  // The wait puts the third action two seconds after the first, which is what the row using this
  // file looks for as "2.000 > armchair".
  std::ofstream(dir / "actions.txt") << "monitor\nwait 2\narmchair\n";
}

// Shared by the row that names the night as its scene and the row that reaches it through the
// menu, so both ways must refuse it in the same words. It has to stand above kLines: objects in
// one source file are initialized from top to bottom, and the table copies this string.
const std::string kRefusedNight =
    "nightdesk run: Night1 cannot be played: its values in nights.json do not pass the checks";

// One row for each command line tried. The exit codes follow a pattern: 0 for success, 2 for a
// line or a night that is refused, 1 for a save that could not be written. An error is given as
// the beginning of the message, so a row may stop before a part that does not matter to it. Rows
// that write pass --data-dir DIR. Limits are tried from outside, for example level 21 where 20 is
// the highest, or nights 0 and 99 where 1 to 5 are allowed.
const Line kLines[] = {
    // Options in the wrong place.
    {"WindowDataDirBeforeSaveSet",
     {"--data-dir", "DIR", "save", "set", "currentNight", "int", "3"},
     2,
     "nightdesk save set: --data-dir before `save set` is the game window's; give `save set` its own after "
     "its "
     "name"},
    {"WindowSeedBeforeRun",
     {"--seed", "3", "run", "--until", "0"},
     2,
     "nightdesk run: --seed before `run` is the game window's; give `run` its own after its name"},
    {"WindowFlagBeforeDemo",
     {"--fullscreen", "demo"},
     2,
     "nightdesk demo: --fullscreen is the game window's option, and `demo` takes no such option"},
    {"DataDirOnTheSaveGroup",
     {"save", "--data-dir", "DIR", "show"},
     2,
     "nightdesk save: `--data-dir DIR` is not something it takes (see nightdesk save --help)"},
    {"WindowFlagAfterRun",
     {"run", "--fullscreen"},
     2,
     "nightdesk run: `--fullscreen` is not something it takes (see nightdesk run --help)"},
    {"WindowFlagAfterScreenshot",
     {"screenshot", "--scene", "Night1", "--out", "DIR/x.png", "--mute"},
     2,
     "nightdesk screenshot: `--mute` is not something it takes"},
    {"AWordNoCommandTakes", {"demo", "now"}, 2, "nightdesk demo: `now` is not something it takes"},
    // Each command works in the folder it is given, and only there.
    {"SaveSetInItsFolder",
     {"save", "set", "currentNight", "int", "3", "--data-dir", "DIR"},
     0,
     {},
     {},
     {},
     {},
     [](const fs::path& dir) { EXPECT_TRUE(fs::exists(dir / "data.json")); }},
    {"RunInItsFolder",
     {"run", "--until", "0.5", "--data-dir", "DIR"},
     0,
     {},
     "in BaseMenu",
     {},
     {},
     [](const fs::path& dir) { EXPECT_TRUE(fs::exists(dir / "data.json")); }},
    // Numbers: a range in plain words, and NaN refused.
    {"NoFrames",
     {"run", "--fps", "0"},
     2,
     "nightdesk run: --fps: 0 is not a number from 1 to 1000 (frames per second)"},
    {"AFrameEveryNanosecond",
     {"run", "--scene", "Night1", "--fps", "1e9", "--until", "1"},
     2,
     "nightdesk run: --fps: 1e9 is not a number from 1 to 1000"},
    {"FramesOfNaN",
     {"run", "--fps", "nan", "--until", "30"},
     2,
     "nightdesk run: --fps: nan is not a number"},
    {"ANanosecondStep",
     {"run", "--step", "1e-9"},
     2,
     "nightdesk run: --step: 1e-9 is not a number from 0.001 to 60 (seconds)"},
    {"UntilTheEndOfTime",
     {"run", "--until", "1e300"},
     2,
     "nightdesk run: --until: 1e300 is not a number from 0 to 86400 (seconds)"},
    {"CustomLevelTooHigh",
     {"sim", "--custom", "Varnok=21"},
     2,
     "nightdesk sim: --custom: Varnok=21 is not a list of NAME=LEVEL (levels 0 to 20, each name once)"},
    {"CustomUnknownEnemy",
     {"sim", "--custom", "Bob=3"},
     2,
     "nightdesk sim: --custom: Bob=3 is not a list of NAME=LEVEL"},
    {"CustomAndANight",
     {"sim", "--custom", "Varnok=3", "--night", "2"},
     2,
     "nightdesk sim: --night excludes --custom"},
    {"CustomNight",
     {"sim", "--custom", "Varnok=3,GodBrutan=0", "--seeds", "1-2", "--step", "0.5"},
     0,
     {},
     "Custom night · quick · 2 nights"},
    {"UntilNaN", {"run", "--until", "nan"}, 2, "nightdesk run: --until: nan is not a number"},
    {"ABotThatNeverReacts",
     {"run", "--bot-skill", "1e9"},
     2,
     "nightdesk run: --bot-skill: 1e9 is not a skill level nor a reaction time (0 to 10 s)"},
    {"ABotThatNeverStopsLooking",
     {"run", "--bot", "--bot-glance", "1e-9"},
     2,
     "nightdesk run: --bot-glance: 1e-9 is not a number from 0.1 to 600 (seconds)"},
    {"ASimulationOfNoNight",
     {"sim", "--night", "6"},
     2,
     "nightdesk sim: --night: 6 is not all, a night from 1 to 5"},
    {"ASimulationForDays",
     {"sim", "--seeds", "1-1000000000"},
     2,
     "nightdesk sim: --seeds: 1-1000000000 is not FIRST-LAST nor one seed"},
    {"ASimulationOnAMillionThreads",
     {"sim", "--jobs", "1e6"},
     2,
     "nightdesk sim: --jobs: 1e6 is not a whole number"},
    {"APlotOfNoPicture",
     {"sim", "--night", "1", "--seeds", "1", "--plot", "DIR/x.txt"},
     2,
     "nightdesk sim: --plot: DIR/x.txt does not end in .svg or .png"},
    {"HelpNamesTheEnvironment", {"--help"}, 0, {}, "NIGHTDESK_GAME_DATA"},
    {"ASimulationWithoutNobody",
     {"sim", "--without", "Nobody"},
     2,
     "nightdesk sim: --without: Nobody not in {Varnok,"},
    {"AVolumeOfNaN",
     {"run", "--actions", "settings, volume music nan"},
     2,
     "nightdesk run: \"volume music nan\": the volume is a number from 0 to 1"},
    // Scenes.
    {"RunInNoScene",
     {"run", "--scene", "Nope"},
     2,
     "nightdesk run: --scene: Nope is not a scene (the scenes are BaseMenu, Night1, Night2, Night3, Night4, "
     "Night5, CustomNight, Test)"},
    {"APictureOfNoScene",
     {"screenshot", "--scene", "Nope", "--out", "DIR/x.png"},
     2,
     "nightdesk screenshot: --scene: Nope is not a scene"},
    {"TheGameInNoScene", {"--scene", "Nope"}, 2, "nightdesk: --scene: Nope is not a scene"},
    {"ARefusedNight", {"run", "--scene", "Night1"}, 2, kRefusedNight, "refused Night1", BreakNightOne},
    {"ARefusedNightFromTheMenu",
     {"run", "--actions", "play, wait 2, skip, wait 3", "--data-dir", "DIR"},
     2,
     kRefusedNight,
     "refused Night1",
     BreakNightOne},
    // The save tool knows each preference's type and range.
    {"ANightAsText",
     {"save", "set", "currentNight", "string", "hello", "--data-dir", "DIR"},
     2,
     "nightdesk save set: currentNight is stored as int, not string"},
    {"NightNinetyNine",
     {"save", "set", "currentNight", "int", "99", "--data-dir", "DIR"},
     2,
     "nightdesk save set: currentNight is an int from 1 to 5, and \"99\" is not"},
    {"NightZero",
     {"save", "set", "currentNight", "int", "0", "--data-dir", "DIR"},
     2,
     "nightdesk save set: currentNight is an int from 1 to 5, and \"0\" is not"},
    {"NightMinusFive",
     {"save", "set", "currentNight", "int", "-5", "--data-dir", "DIR"},
     2,
     "nightdesk save set: currentNight is an int from 1 to 5"},
    {"TheLargestNight",
     {"save", "set", "currentNight", "int", "2147483647", "--data-dir", "DIR"},
     2,
     "nightdesk save set: currentNight is an int from 1 to 5"},
    {"ANameTheGameDoesNotUse",
     {"save", "set", "currentnight", "int", "3", "--data-dir", "DIR"},
     2,
     "nightdesk save set: the game has no preference \"currentnight\""},
    {"AStampThatIsNoTime",
     {"save", "set", "LastSessionTimeSystem", "string", "hello", "--data-dir", "DIR"},
     2,
     "nightdesk save set: LastSessionTimeSystem is a date and time"},
    {"AWonGameAsAnInt", {"save", "set", "GameWin", "int", "1", "--data-dir", "DIR"}, 0},
    {"ALanguageTheGameDoesNotShip",
     {"save", "set", "Language", "string", "klingon", "--data-dir", "DIR"},
     2,
     "nightdesk save set: Language is one of en, de, and \"klingon\" is not"},
    {"AShippedLanguage", {"save", "set", "Language", "string", "de", "--data-dir", "DIR"}, 0},
    {"AVolumeAboveFull",
     {"save", "set", "MusicVolume", "float", "1.5", "--data-dir", "DIR"},
     2,
     "nightdesk save set: MusicVolume is a float from 0 to 1"},
    // A save that cannot be written says why.
    {"SetOverASaveThatCannotBeRead",
     {"save", "set", "currentNight", "int", "3", "--data-dir", "DIR"},
     1,
     "nightdesk save set: could not save: DIR/data.json cannot be read (read DIR/data.json: Is a directory)",
     {},
     [](const fs::path& dir, const fs::path&) { fs::create_directory(dir / "data.json"); }},
    {"SetOnAFullDisk",
     {"save", "set", "currentNight", "int", "3", "--data-dir", "DIR"},
     1,
     "nightdesk save set: could not save: write DIR/data.json.tmp: No space left on device",
     {},
     {},
     {{2, ENOSPC}}},
    {"SetInAReadOnlyFolder",
     {"save", "set", "currentNight", "int", "3", "--data-dir", "DIR"},
     1,
     "nightdesk save set: could not save: open DIR/data.json.tmp: Read-only file system",
     {},
     {},
     {{1, EROFS}}},
    // An action list from a file.
    {"ActionsFromAFile",
     {"run", "--scene", "Night1", "--actions-file", "DIR/actions.txt", "--until", "3"},
     0,
     {},
     "2.000 > armchair",
     WriteActions},
    {"ActionsFromNoFile",
     {"run", "--actions-file", "DIR/none"},
     2,
     "nightdesk run: --actions-file: cannot read DIR/none: No such file or directory"},
    {"ActionsTwice",
     {"run", "--actions", "monitor", "--actions-file", "DIR/none"},
     2,
     "nightdesk run: --actions excludes --actions-file"},
};

// Gives each row three folders of its own: one to work in, a full copy of the game data, and one
// standing in for the player's save folder. The environment variables point the command at the
// last two, so a row sees neither the real save nor the effects of another row.
class CommandLineTest : public ::testing::TestWithParam<Line> {
 protected:
  void SetUp() override {
    // A copy, because a row's preparation may rewrite files in it, as BreakNightOne does with
    // nights.json; the source folder must stay as it is for the other tests.
    fs::copy(NIGHTDESK_GAME_DATA_DIR, data.path(), fs::copy_options::recursive);
    // A command that ignores its --data-dir and falls back to the default would write here, where
    // the test looks afterwards.
    setenv("NIGHTDESK_DATA_DIR", home.path().c_str(), 1);
    setenv("NIGHTDESK_GAME_DATA", data.path().c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so tests that run later would otherwise be
    // pointed at folders made for this row.
    unsetenv("NIGHTDESK_DATA_DIR");
    unsetenv("NIGHTDESK_GAME_DATA");
  }

  gametest::TestFolder dir{"cli"};
  gametest::TestFolder data{"cli-data"};
  gametest::TestFolder home{"cli-home"};  // where the player's own save would be
};

// Prepares the folders, builds an argv like the one main receives, runs the command inside this
// process with both output streams captured, then compares the code, the error line, the output
// and the files.
TEST_P(CommandLineTest, GivesItsCodeAndOneLineWhyAndWritesOnlyWhereItWasTold) {
  const Line& line = GetParam();
  if (line.before) line.before(dir.path(), data.path());
  // Owns the characters that argv points to, so it must outlive the call to Run.
  std::vector<std::string> words{"nightdesk"};
  for (const std::string& arg : line.args) words.push_back(Replaced(arg, dir.path(), data.path()));
  std::vector<char*> argv;
  // Pointers are taken only once words is complete: adding another word could reallocate the
  // vector and leave earlier pointers dangling. data() gives the writable characters that a char*
  // argv calls for.
  for (std::string& word : words) argv.push_back(word.data());
  // argv ends in a null pointer as it does for main; the count handed to Run is words.size() and
  // leaves it out.
  argv.push_back(nullptr);

  // The window's side is only asked for what it would be given.
  std::optional<ScreenshotOptions> shot;
  WindowSide window;
  // Opens no window and reports success. A row such as TheGameInNoScene expects 2, so it passes
  // only if the scene is refused and this 0 is not what comes back.
  window.play = [](const WindowOptions&) { return 0; };
  // Renders nothing and returns 0, so a screenshot row that expects 2 likewise proves a refusal
  // and not a failed picture.
  window.screenshot = [&shot](const ScreenshotOptions& options) {
    shot = options;
    return 0;
  };
  window.highestQuality = 2;

  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  int code = 0;
  {
    // Lives only in this block, so the injected failures end with the command and cannot touch the
    // file checks further down.
    std::optional<Core::SaveFile::FaultInjection> faults;
    // The rows pair each fault with the step it should hit: {1, EROFS} expects the open of
    // data.json.tmp to fail, and {2, ENOSPC} expects the write to fail. A save that took its steps
    // in another order would change those messages.
    if (!line.faults.empty()) faults.emplace(line.faults);
    code = CommandLine::Run(static_cast<int>(words.size()), argv.data(), window);
  }
  // Both captures end before the first check, because GoogleTest reports failures on stdout and
  // they would be swallowed otherwise.
  const std::string output = ::testing::internal::GetCapturedStdout();
  const std::string error = ::testing::internal::GetCapturedStderr();

  // The captured stderr is added to the failure, since it usually tells why the code differs.
  EXPECT_EQ(code, line.code) << error;
  if (line.error.empty()) {
    // A row without an expected error demands a silent stderr, so a stray warning fails it even
    // when the code is right.
    EXPECT_EQ(error, "");
  } else {
    // Exactly one line break: a message followed by a usage text fails, and so does one that lacks
    // its final newline.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    // Paths are filled in first, because messages such as the one for --plot repeat the argument
    // as the command received it.
    EXPECT_THAT(error, ::testing::StartsWith(Replaced(line.error, dir.path(), data.path())));
  }
  if (!line.output.empty()) {
    EXPECT_THAT(output, ::testing::HasSubstr(line.output));
  }
  // Checked for every row, including those that pass no --data-dir: a refused line, a simulation
  // or a run of a single night must not leave a save behind either.
  EXPECT_TRUE(fs::is_empty(home.path())) << "the player's own save folder was written";
  if (line.after) line.after(dir.path());
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineTest, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           // Names each test after its row instead of a number, so one row can be
                           // picked out with a filter and adding a row does not rename the others.
                           return std::string(info.param.name);
                         });

}  // namespace
