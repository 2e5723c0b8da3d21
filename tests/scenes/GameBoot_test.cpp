// The game started on a hand-edited data folder: each fault in nights.json or a locale is refused with
// one clear line naming it, and nothing crashes, runs away or loses the game's own texts.
#include "scenes/GameBoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Text.h"
#include "tests/game/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the bytes untranslated. A file that cannot be opened gives an empty string, which
// json::parse then refuses with an exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and the game can read the result.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Edits of a copy of the shipped data folder.
using Edit = std::function<void(const fs::path& data)>;

// Wraps a change to the parsed nights as an Edit. Nothing is touched until the test calls it on
// its copied folder, so the change is captured by value. It suits faults that are still valid
// JSON, since the file is parsed and written out again; Text handles those that must go in as raw
// characters.
Edit Nights(std::function<void(json& nights)> change) {
  return [change](const fs::path& data) {
    json nights = json::parse(ReadFile(data / "nights.json"));
    change(nights);
    WriteFile(data / "nights.json", nights.dump(2));
  };
}

// The same for the English terms.
Edit Terms(std::function<void(json& terms)> change) {
  return [change](const fs::path& data) {
    json terms = json::parse(ReadFile(data / "locale" / "en.json"));
    change(terms);
    WriteFile(data / "locale" / "en.json", terms.dump(2));
  };
}

// Replaces the first `from` in a file's text.
Edit Text(std::string file, std::string from, std::string to) {
  // Copies the three strings, as the edit runs long after the call that made it has returned.
  return [=](const fs::path& data) {
    std::string text = ReadFile(data / file);
    const auto at = text.find(from);
    // Reports a text that the shipped file no longer contains; replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << from;
    WriteFile(data / file, text.replace(at, from.size(), to));
  };
}

// Nested(3) is "[[[]]]": arrays within arrays, valid JSON at any depth, so only a depth limit can
// refuse it.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// One row of the table: how to damage the data, which scene to start on it, and what the log and
// the menu must then show.
struct DataFault {
  const char* name;
  Edit edit;
  const char* scene;
  // Every warning and error the start logs, in order, each given by its beginning; DATA is the folder.
  std::vector<std::string> lines;
  // Left empty, the label is not checked.
  std::string label = {};  // the menu's night label, when the scene is the menu
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DataFault;
// failures then print the name instead of raw bytes.
void PrintTo(const DataFault& fault, std::ostream* out) {
  *out << fault.name;
}

// Logged after the reason for each nights.json fault. It stands above kFaults because the table
// copies it while being initialized, and that runs in order of definition.
const std::string kRefused = "Night1 is not loaded: its values in nights.json do not pass the checks";

// A night's fault gives two lines, the reason and then the refusal; a locale's fault gives one,
// and the menu label must still be there. The numbers sit at the edges of conversions: 1e-40 is
// still above zero as a float while 1e-300 becomes 0, 9223372036854775808 is one more than a
// signed 64-bit integer holds, and 18446744073709551615 would turn into -1 if cast to one. The
// messages must quote the values as written in the file.
const DataFault kFaults[] = {
    {"NightsNestedTooDeep",
     Text("nights.json", "\"TimeLook\": 5", "\"TimeLook\": " + Nested(100000)),
     "Night1",
     {"nights.json: Night1: the file holds values nested more than 64 deep", kRefused}},
    {"NightsAFolder",
     [](const fs::path& data) {
       // The file has to go first, since a folder cannot be created under a name that a file
       // holds.
       fs::remove(data / "nights.json");
       fs::create_directory(data / "nights.json");
     },
     "Night1",
     {"nights.json: Night1: cannot read DATA/nights.json: Is a directory", kRefused}},
    {"ClockPeriodBelowAnyTick",
     Nights([](json& n) { n["Night1"]["NightTime"]["TimeToSecond"] = 1e-40; }),
     "Night1",
     {"nights.json: Night1: NightTime.TimeToSecond is 1e-40, must be from 0.01 to 60", kRefused}},
    {"ClockPeriodZeroAsAFloat",
     Nights([](json& n) { n["Night1"]["NightTime"]["TimeToSecond"] = 1e-300; }),
     "Night1",
     {"nights.json: Night1: NightTime.TimeToSecond is 1e-300, must be from 0.01 to 60", kRefused}},
    {"CamerasPastTheSignedRange",
     Nights([](json& n) { n["Night1"]["CameraSwitch"]["Cameras"] = 9223372036854775808ULL; }),
     "Night1",
     {"nights.json: Night1: CameraSwitch.Cameras is 9223372036854775808, must be from 2 to 12", kRefused}},
    {"CamerasAtTheUnsignedTop",
     Nights([](json& n) { n["Night1"]["CameraSwitch"]["Cameras"] = 18446744073709551615ULL; }),
     "Night1",
     {"nights.json: Night1: CameraSwitch.Cameras is 18446744073709551615, must be from 2 to 12", kRefused}},
    {"PresenceWrittenAsAString",
     Nights([](json& n) { n["Night1"]["Varnok"]["present"] = "true"; }),
     "Night1",
     {"nights.json: Night1: Varnok.present must be true or false, not string \"true\"", kRefused}},
    {"SpawnMaximumOutOfRange",
     Nights([](json& n) { n["Night1"]["Varnok"]["MaxSpawningTime"] = -5; }),
     "Night1",
     {"nights.json: Night1: Varnok.MaxSpawningTime is -5, must be from 0 to 3600", kRefused}},
    {"LocaleNestedTooDeep",
     Text("locale/en.json", "{", "{\"Deep\": " + Nested(100000) + ","),
     "BaseMenu",
     {"Localization: the terms of \"en\" hold values nested more than 64 deep; the built-in terms stand in"},
     "Night 1"},
    {"LocaleWithAByteThatIsNotUtf8",
     Text("locale/en.json", "Night {Index}", "Night\xC3\x28 {Index}"),
     "BaseMenu",
     {"Localization: the terms of \"en\" are not valid JSON (parse error at line "},
     "Night 1"},
    {"LocaleLackingATerm",
     Terms([](json& t) { t.erase("Menu/NightLabel"); }),
     "BaseMenu",
     {"Localization: no term \"Menu/NightLabel\" in \"en\"; the built-in text stands in"},
     "Night 1"},
    {"LocaleWidthOfGigabytes",
     Terms([](json& t) { t["Menu/NightLabel"] = "Night {Index:>2000000000}"; }),
     "BaseMenu",
     {"Localization: cannot fill in \"Night {Index:>2000000000}\": a width or precision above 100"},
     "Night {Index:>2000000000}"},
};

// Holds no state; it only ties the tests to the DataFault parameter.
class DataFolder : public ::testing::TestWithParam<DataFault> {};

TEST_P(DataFolder, EachFaultIsOneLineNamingItAndTheGameGoesOn) {
  const DataFault& fault = GetParam();
  gametest::TestFolder data("data");
  gametest::TestFolder save("save");
  // The edit works on a copy, so the shipped folder stays as it is for the other cases.
  fs::copy(NIGHTDESK_GAME_DATA_DIR, data.path(), fs::copy_options::recursive);
  fault.edit(data.path());

  // Declared after both folders, so it is destroyed before them. Its paths must be set before
  // Start, which reads the data.
  engine::World world;
  world.platform().SetGameDataPath(data.path());
  world.platform().SetPersistentDataPath(save.path());
  ASSERT_TRUE(GameBoot::Start(world, fault.scene));
  // Two seconds of play, so a fault logged again on each frame would break the exact count below.
  for (int frame = 0; frame < 60; ++frame) world.AdvanceSeconds(1.0 / 30);

  std::vector<std::string> lines;
  for (const engine::LogLine& line : world.log().Lines()) {
    if (line.level != engine::LogLevel::Info) lines.push_back(line.text);
  }
  // Fatal on purpose: the loop below indexes both lists by the same number.
  ASSERT_EQ(lines.size(), fault.lines.size()) << ::testing::PrintToString(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string expected = fault.lines[i];
    // The folder differs from run to run, so its path is filled in here. Only the beginning is
    // compared, which lets an entry leave out a tail such as the position of a parse error.
    if (const auto at = expected.find("DATA"); at != std::string::npos) expected.replace(at, 4, data.path());
    EXPECT_THAT(lines[i], ::testing::StartsWith(expected));
  }
  if (!fault.label.empty()) {
    engine::GameObject* label = world.scenes().Active()->Find("NightLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, fault.label);
  }
}

INSTANTIATE_TEST_SUITE_P(GameBoot, DataFolder, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<DataFault>& info) {
                           // The name becomes part of the test's name, so each must be unique and
                           // made of letters, digits and underscores only.
                           return std::string(info.param.name);
                         });

}  // namespace
