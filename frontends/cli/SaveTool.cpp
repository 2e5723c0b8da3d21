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
#include "game/save/SaveFileStore.h"
#include "scenes/ScenePreferences.h"

namespace {

// A world of its own for the tool, so the preference code has its store, log and data folder. What the
// load had to say (a backup taken, a file left alone) goes to stderr when `echo` is set.
class ToolWorld {
 public:
  ToolWorld(const std::string& dataDir, bool echo) {
    if (!dataDir.empty()) world_.platform().SetPersistentDataPath(dataDir);
    world_.log().SetSink([echo, style = engine::LogMarkup::StyleFor(stderr)](const engine::LogLine& line) {
      const bool loadLine = line.text.find("LoadFromFile -> ") != std::string::npos;
      if (echo && loadLine && line.text.find("File not found!") == std::string::npos)
        std::cerr << engine::LogMarkup::Render(line.text, style) << "\n";
    });
    path_ = world_.platform().PersistentDataPath() + "/data.json";
    loaded_ = Core::SaveFileStore::Load(path_);
  }
  const std::string& path() const { return path_; }
  Core::SaveFileStore::LoadResult loaded() const { return loaded_; }

 private:
  engine::World world_;
  std::string path_;
  Core::SaveFileStore::LoadResult loaded_;
};

enum class State { NotSet, Edited, Set };
struct Reading {
  State state = State::NotSet;
  std::string text;  // the value a read gives: the stored one, or the default
};

// Read twice with two different defaults: a value that is not the stored one comes back as the default.
template <class T, class Get, class Show>
Reading Probe(bool present, Get get, T a, T b, Show show) {
  const T first = get(a);
  const T second = get(b);
  Reading reading;
  reading.text = show(first);
  if (!present) return reading;
  reading.state = (first == a && second == b) ? State::Edited : State::Set;
  return reading;
}

std::string ShowInt(std::int32_t v) {
  return std::to_string(v);
}

Reading ReadPreference(const std::string& name, PreferenceType type) {
  const bool present = PlayerPrefsSafe::HasKey(name);
  const auto fmtText = [](auto v) { return fmt::format("{}", v); };
  switch (type) {
    case PreferenceType::Int:
      return Probe<std::int32_t>(
          present, [&](std::int32_t d) { return PlayerPrefsSafe::GetInt(name, d); }, 0, 1, ShowInt);
    case PreferenceType::Bool: {
      Reading r = Probe<std::int32_t>(
          present, [&](std::int32_t d) { return PlayerPrefsSafe::GetInt(name, d); }, 0, 1, ShowInt);
      r.text = PlayerPrefsSafeX::GetBool(name) ? "true" : "false";
      return r;
    }
    case PreferenceType::Float:
      return Probe<float>(
          present, [&](float d) { return PlayerPrefsSafe::GetFloat(name, d); }, 0.0f, 1.0f, fmtText);
    case PreferenceType::Double:
      return Probe<double>(
          present, [&](double d) { return PlayerPrefsSafe::Getdouble(name, d); }, 0.0, 1.0, fmtText);
    case PreferenceType::BigInt:
      return Probe<BigInteger>(
          present, [&](const BigInteger& d) { return PlayerPrefsSafe::GetBInt(name, d); }, BigInteger(0),
          BigInteger(1), [](const BigInteger& v) { return v.ToString(); });
    case PreferenceType::String: {
      Reading r = Probe<std::string>(
          present, [&](const std::string& d) { return PlayerPrefsSafe::GetString(name, d); }, "\x01", "\x02",
          [](const std::string& v) { return v; });
      if (r.state == State::Edited) r.text.clear();
      return r;
    }
    case PreferenceType::Long: {
      Reading low = ReadPreference(name + "_lowBits", PreferenceType::Int);
      Reading high = ReadPreference(name + "_highBits", PreferenceType::Int);
      Reading r;
      r.text = std::to_string(PlayerPrefsSafeX::GetLong(name));
      if (low.state == State::Edited || high.state == State::Edited) {
        r.state = State::Edited;
      } else if (low.state == State::Set || high.state == State::Set) {
        r.state = State::Set;
      }
      return r;
    }
  }
  return {};
}

// The record keys a preference of that type owns in the store.
void AddKeysOf(const std::string& name, PreferenceType type, std::set<std::string>& keys) {
  if (type == PreferenceType::Long) {
    AddKeysOf(name + "_lowBits", PreferenceType::Int, keys);
    AddKeysOf(name + "_highBits", PreferenceType::Int, keys);
    return;
  }
  keys.insert(PlayerPrefsSafe::StringHash(name));
  if (type != PreferenceType::String) keys.insert(PlayerPrefsSafe::StringHash("_" + name));
}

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
  std::string names;
  for (const KnownPreference& known : ScenePreferences::All()) {
    names += (names.empty() ? "" : ", ") + known.name;
    if (known.name != options.name) continue;
    if (KnownPreferences::SameRecords(TypeOf(options.type), known.type)) return known;
    why = fmt::format("{} is stored as {}, not {}", known.name, KnownPreferences::TypeName(known.type),
                      options.type);
    return std::nullopt;
  }
  why = fmt::format("the game has no preference \"{}\" (it has {})", options.name, names);
  return std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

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
    case PreferenceType::BigInt: {
      const auto parsed = BigInteger::Parse(value);
      if (parsed) PlayerPrefsSafe::SetBInt(name, *parsed);
      return parsed.has_value();
    }
    case PreferenceType::String:
      if (known.dateTime && !engine::DateTime::Parse(value)) return false;
      if (!known.choices.empty() && std::find(known.choices.begin(), known.choices.end(), value) == known.choices.end())
        return false;
      PlayerPrefsSafe::SetString(name, value);
      return true;
  }
  return false;
}

const char* StateText(const Reading& reading) {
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
    AddKeysOf(known.name, known.type, recognised);
    const Reading reading = ReadPreference(known.name, known.type);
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

int Get(const SaveToolOptions& options) {
  std::string why;
  if (!Known(options, why)) return Refuse(options, why, ExitCode::kRefused);
  ToolWorld tool(options.dataDir, true);
  std::cout << ReadPreference(options.name, TypeOf(options.type)).text << "\n";
  return 0;
}

int Set(const SaveToolOptions& options) {
  std::string why;
  const auto known = Known(options, why);
  if (!known) return Refuse(options, why, ExitCode::kRefused);
  ToolWorld tool(options.dataDir, false);
  const PreferenceType given = TypeOf(options.type);
  if (!Store(*known, given, options.value)) {
    return Refuse(
        options,
        fmt::format("{} is {}, and \"{}\" is not", known->name, Expected(*known, given), options.value),
        ExitCode::kRefused);
  }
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
  return 1;
}
