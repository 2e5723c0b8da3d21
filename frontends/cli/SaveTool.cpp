// Reads and writes preferences in a world of the tool's own, through the same code the game saves with.
#include "frontends/cli/SaveTool.h"

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <set>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/save/JsonSafe.h"
#include "game/save/KnownPreferences.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "game/save/SaveFileStore.h"

namespace {

// A world of its own for the tool, so the preference code has its store, log and data folder.
class ToolWorld {
 public:
  explicit ToolWorld(const std::string& dataDir) {
    if (!dataDir.empty()) world_.platform().SetPersistentDataPath(dataDir);
    world_.log().SetSink([](const engine::LogLine& line) {
      const bool problem = line.text.find("<color=red>") != std::string::npos;
      if (problem && line.text.find("File not found!") == std::string::npos) std::cerr << line.text << "\n";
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

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Stores the parsed text through `set`; false when the text is not a value of that type.
template <class Parsed, class Set>
bool StoreParsed(const Parsed& parsed, Set set) {
  if (!parsed) return false;
  set(*parsed);
  return true;
}

bool Store(const std::string& name, PreferenceType type, const std::string& value) {
  switch (type) {
    case PreferenceType::Int:
      return StoreParsed(ParseNumber<std::int32_t>(value),
                         [&](std::int32_t v) { PlayerPrefsSafe::SetInt(name, v); });
    case PreferenceType::Float:
      return StoreParsed(ParseNumber<float>(value), [&](float v) { PlayerPrefsSafe::SetFloat(name, v); });
    case PreferenceType::Double:
      return StoreParsed(ParseNumber<double>(value), [&](double v) { PlayerPrefsSafe::SetDouble(name, v); });
    case PreferenceType::BigInt:
      return StoreParsed(BigInteger::Parse(value),
                         [&](const BigInteger& v) { PlayerPrefsSafe::SetBInt(name, v); });
    case PreferenceType::String:
      PlayerPrefsSafe::SetString(name, value);
      return true;
    case PreferenceType::Bool:
      if (value != "true" && value != "false" && value != "1" && value != "0") return false;
      return PlayerPrefsSafeX::SetBool(name, value == "true" || value == "1");
    case PreferenceType::Long:
      return StoreParsed(ParseNumber<std::int64_t>(value),
                         [&](std::int64_t v) { PlayerPrefsSafeX::SetLong(name, v); });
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
  ToolWorld tool(options.dataDir);
  std::cout << "Save file: " << tool.path();
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Missing) std::cout << " (not written yet)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Empty) std::cout << " (empty)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::LoadedBackup)
    std::cout << " (not whole; backup shown)";
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Unreadable) std::cout << " (unreadable)";
  std::cout << "\n";
  std::set<std::string> recognised;
  for (const KnownPreference& known : KnownPreferences::List()) {
    AddKeysOf(known.name, known.type, recognised);
    const Reading reading = ReadPreference(known.name, known.type);
    const char* state = StateText(reading);
    std::cout << "  " << known.name << " (" << KnownPreferences::TypeName(known.type)
              << "): " << (state ? state : reading.text) << "\n";
  }
  std::size_t unknown = 0;
  for (const Core::Key& record : Core::JsonSafe::Item::Saving_Str())
    unknown += recognised.count(record.key) ? 0 : 1;
  std::cout << "Records not recognised: " << unknown << "\n";
  return 0;
}

int Get(const SaveToolOptions& options) {
  ToolWorld tool(options.dataDir);
  std::cout << ReadPreference(options.name, TypeOf(options.type)).text << "\n";
  return 0;
}

int Set(const SaveToolOptions& options) {
  ToolWorld tool(options.dataDir);
  if (tool.loaded() == Core::SaveFileStore::LoadResult::Unreadable) {
    std::cerr << "The save file cannot be read; it is left as it is: " << tool.path() << "\n";
    return 1;
  }
  if (!Store(options.name, TypeOf(options.type), options.value)) {
    std::cerr << "VALUE: '" << options.value << "' is not a " << options.type << "\n";
    return SaveTool::kBadValue;
  }
  const Core::SaveFileStore::WriteResult written = Core::SaveFileStore::Write(tool.path());
  if (!written.ok()) {
    std::cerr << "Could not save: " << written.error << "\n";
    return 1;
  }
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
