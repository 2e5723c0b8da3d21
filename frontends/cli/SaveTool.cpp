// Reads and writes preferences in a world of the tool's own, through the same code the game saves with.
#include "frontends/cli/SaveTool.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/LogMarkup.h"
#include "engine/services/Platform.h"
#include "game/save/JsonSafe.h"
#include "game/save/KnownPreferences.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "game/save/PreferenceReading.h"
#include "game/save/SaveFileStore.h"
#include "scenes/ScenePreferences.h"

namespace {

// A world of its own for the tool, so the preference code has its store, log and data folder. What the
// load had to say (a backup taken, a file left alone) goes to stderr when `echo` is set.
class ToolWorld {
 public:
  // The order matters: the data folder is set before the path is built from it, and the log sink
  // is in place before the load whose lines it passes on. An empty `dataDir` leaves the platform's
  // own folder.
  ToolWorld(const std::string& dataDir, bool echo) {
    if (!dataDir.empty()) world_.platform().SetPersistentDataPath(dataDir);
    world_.log().SetSink([echo, style = engine::LogMarkup::StyleFor(stderr)](const engine::LogLine& line) {
      // Only the load's own lines can reach stderr, picked out by their text; anything else the
      // world logs is dropped even with `echo` set. Rewording those log messages would silence
      // them here.
      const bool loadLine = line.text.find("LoadFromFile -> ") != std::string::npos;
      // A missing file is no news worth a stderr line: `Show` says "(not written yet)" itself from
      // the load result.
      if (echo && loadLine && line.text.find("No save file yet") == std::string::npos)
        std::cerr << engine::LogMarkup::Render(line.text, style) << "\n";
    });
    path_ = world_.platform().PersistentDataPath() + "/data.json";
    Core::SaveFileStore::KnowPreferences(ScenePreferences::All());
    loaded_ = Core::SaveFileStore::Load(path_);
  }
  const std::string& path() const { return path_; }
  Core::SaveFileStore::LoadResult loaded() const { return loaded_; }

 private:
  // The preference calls below are static and take no world, so a ToolWorld must stay alive for as
  // long as they are used.
  engine::World world_;
  std::string path_;
  Core::SaveFileStore::LoadResult loaded_;
};

using State = PreferenceReading::State;

// The record keys a preference of that type owns in the store.
void AddKeysOf(const std::string& name, PreferenceType type, std::set<std::string>& keys) {
  // A long has no record under its own name. "score" becomes the ints "score_lowBits" and
  // "score_highBits", and each of those adds two keys, so four in all.
  if (type == PreferenceType::Long) {
    AddKeysOf(name + "_lowBits", PreferenceType::Int, keys);
    AddKeysOf(name + "_highBits", PreferenceType::Int, keys);
    return;
  }
  // Records are kept under hashed names. A string owns one, and each other type a second under the
  // name with "_" in front: an int "level" owns the hashes of "level" and "_level".
  keys.insert(PlayerPrefsSafe::StringHash(name));
  if (type != PreferenceType::String) keys.insert(PlayerPrefsSafe::StringHash("_" + name));
}

// Relies on the command line having checked the type's name, since ParseType's result is not
// looked at.
PreferenceType TypeOf(const std::string& text) {
  PreferenceType type{};
  KnownPreferences::ParseType(text, type);
  return type;
}

// One refusal or failure of a save command: one line on stderr, and the exit code.
int Refuse(const SaveToolOptions& options, const std::string& why, int code) {
  const char* command = options.command == SaveToolOptions::Command::Set ? "set" : "get";
  std::cerr << "nightdesk save " << command << ": " << why << "\n";
  return code;
}

// The game's preference of that name, when the type given is how it is stored; otherwise why not.
std::optional<KnownPreference> Known(const SaveToolOptions& options, std::string& why) {
  // The list of names grows as the loop goes and is complete only when nothing matched, which is
  // the one case that prints it.
  std::string names;
  for (const KnownPreference& known : ScenePreferences::All()) {
    names += (names.empty() ? "" : ", ") + known.name;
    if (known.name != options.name) continue;
    // Compares the records used, not the types themselves, so a type other than the declared one
    // passes if it is stored the same way. The callers then read or write with the type given.
    if (KnownPreferences::SameRecords(TypeOf(options.type), known.type)) return known;
    why = fmt::format("{} is stored as {}, not {}", known.name, KnownPreferences::TypeName(known.type),
                      options.type);
    return std::nullopt;
  }
  why = fmt::format("the game has no preference \"{}\" (it has {})", options.name, names);
  return std::nullopt;
}

// The whole text must be the number. "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too big for the type, such as 3000000000 for a 32-bit
// int.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Exact spellings only: "True" or "yes" gives nothing.
std::optional<bool> ParseBool(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// What a value of the preference must be, in words: "an int from 1 to 5".
std::string Expected(const KnownPreference& known, PreferenceType given) {
  const char* type = KnownPreferences::TypeName(given);
  if (given == PreferenceType::Bool) return "true or false";
  if (known.dateTime) return "a date and time such as 2026-03-01 21:30:00";
  if (!known.choices.empty()) return fmt::format("one of {}", fmt::join(known.choices, ", "));
  if (known.HasRange())
    return fmt::format("{} {} from {} to {}", given == PreferenceType::Int ? "an" : "a", type, known.min,
                       known.max);
  return fmt::format("{} {}", given == PreferenceType::Int ? "an" : "a", type);
}

// Stores the value under the preference when it is one the preference holds; false otherwise.
bool Store(const KnownPreference& known, PreferenceType given, const std::string& value) {
  const std::string& name = known.name;
  // Checks before it sets, so a refused value leaves the preference as it was. The cast to double
  // serves the check alone; the setter gets the value as parsed.
  const auto store = [&](const auto& parsed, auto set) {
    if (!parsed || !known.Holds(static_cast<double>(*parsed))) return false;
    set(*parsed);
    return true;
  };
  switch (given) {
    case PreferenceType::Int:
      return store(ParseNumber<std::int32_t>(value),
                   [&](std::int32_t v) { PlayerPrefsSafe::SetInt(name, v); });
    case PreferenceType::Float:
      return store(ParseNumber<float>(value), [&](float v) { PlayerPrefsSafe::SetFloat(name, v); });
    case PreferenceType::Double:
      return store(ParseNumber<double>(value), [&](double v) { PlayerPrefsSafe::SetDouble(name, v); });
    case PreferenceType::Bool:
      return store(ParseBool(value), [&](bool v) { PlayerPrefsSafeX::SetBool(name, v); });
    case PreferenceType::Long:
      return store(ParseNumber<std::int64_t>(value),
                   [&](std::int64_t v) { PlayerPrefsSafeX::SetLong(name, v); });
    // Does not go through `store`: parsing is the only condition on a big integer here.
    case PreferenceType::BigInt: {
      const auto parsed = BigInteger::Parse(value);
      if (parsed) PlayerPrefsSafe::SetBInt(name, *parsed);
      return parsed.has_value();
    }
    case PreferenceType::String:
      // Both checks come before the set, and the text is stored as typed, not as the parsed date
      // would be written.
      if (known.dateTime && !engine::DateTime::Parse(value)) return false;
      if (!known.choices.empty() && std::find(known.choices.begin(), known.choices.end(), value) == known.choices.end())
        return false;
      PlayerPrefsSafe::SetString(name, value);
      return true;
  }
  return false;
}

// Null means the preference is set and its own text should be shown, so callers must test for it
// before printing.
const char* StateText(const PreferenceReading& reading) {
  switch (reading.state) {
    case State::NotSet:
      return "not set";
    case State::Edited:
      return "edited (reads as default)";
    case State::Set:
      break;
  }
  return nullptr;
}

// Gives 0 whatever the load found; the state of the file is told only by the words after its path.
int Show(const SaveToolOptions& options) {
  ToolWorld tool(options.dataDir, true);
  std::cout << "Save file: " << tool.path();
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Missing) std::cout << " (not written yet)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Empty) std::cout << " (empty)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::LoadedBackup)
    std::cout << " (not whole; backup shown)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Unreadable) std::cout << " (unreadable)";
  std::cout << "\n";
  std::set<std::string> recognised;
  for (const KnownPreference& known : ScenePreferences::All()) {
    // Keys are gathered even for preferences that are not set, so the set is complete before the
    // stored records are compared with it.
    AddKeysOf(known.name, known.type, recognised);
    const PreferenceReading reading = PreferenceReading::Of(known.name, known.type);
    const char* state = StateText(reading);
    std::cout << "  " << known.name << " (" << KnownPreferences::TypeName(known.type)
              << "): " << (state ? state : reading.text) << "\n";
  }
  // A record no preference of the game owns: written by another version of the game, or by hand.
  std::vector<std::string> unknown;
  for (const Core::Key& record : Core::JsonSafe::Item::Saving_Str())
    if (!recognised.count(record.key)) unknown.push_back(record.key);
  if (unknown.empty()) return 0;
  std::cout << "Records not recognised: " << unknown.size() << "\n";
  for (const std::string& key : unknown) std::cout << "  " << key << "\n";
  return 0;
}

// The name and type are checked before a world is made, so a refused request never touches the
// save file. Unlike `Show`, it prints the reading's text whatever its state, alone on stdout.
int Get(const SaveToolOptions& options) {
  std::string why;
  if (!Known(options, why)) return Refuse(options, why, ExitCode::kRefused);
  ToolWorld tool(options.dataDir, true);
  std::cout << PreferenceReading::Of(options.name, TypeOf(options.type)).text << "\n";
  return 0;
}

int Set(const SaveToolOptions& options) {
  std::string why;
  const auto known = Known(options, why);
  if (!known) return Refuse(options, why, ExitCode::kRefused);
  // No echo here, so that a refusal or failed write is the one line on stderr.
  ToolWorld tool(options.dataDir, false);
  const PreferenceType given = TypeOf(options.type);
  // For an int "level" from 1 to 5 and the value 9 the line reads: level is an int from 1 to 5,
  // and "9" is not. Returning here leaves the file unwritten.
  if (!Store(*known, given, options.value)) {
    return Refuse(
        options,
        fmt::format("{} is {}, and \"{}\" is not", known->name, Expected(*known, given), options.value),
        ExitCode::kRefused);
  }
  // Until this call the new value is only in memory. A failed write exits with 1, where a refused
  // name, type or value exits with 2.
  const Core::SaveFileStore::WriteResult written = Core::SaveFileStore::Write(tool.path());
  if (!written.ok()) return Refuse(options, "could not save: " + written.error, ExitCode::kFailed);
  return 0;
}

}  // namespace

int SaveTool::Run(const SaveToolOptions& options) {
  switch (options.command) {
    case SaveToolOptions::Command::Show:
      return Show(options);
    case SaveToolOptions::Command::Get:
      return Get(options);
    case SaveToolOptions::Command::Set:
      return Set(options);
  }
  // Reached only by a command outside the enum, as each enumerator returns above.
  return 1;
}
