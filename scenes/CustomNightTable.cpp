// Turns the level table and the chosen levels into the values of a night, checked as every night is.
#include "scenes/CustomNightTable.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"
#include "engine/services/TextFile.h"
#include "game/menu/PlayNight.h"

namespace {

using nlohmann::json;

constexpr const char* kDefaultBase = "Night5";

// The night's checks name the night "CustomNight" in nights.json; its values come from custom.json.
std::string FromTable(const std::string& line) {
  const std::string prefix = fmt::format("nights.json: {}: ", CustomNightTable::kSceneName);
  return line.starts_with(prefix) ? "custom.json: " + line.substr(prefix.size()) : line;
}

class TableReader {
 public:
  TableReader(const json& base, std::string baseName, std::vector<std::string>& problems)
      : base_(base), baseName_(std::move(baseName)), problems_(problems) {}

  // One enemy's object at `level`, as a night's enemy object: "present" and every field.
  json EnemyAt(const std::string& name, const json* entry, int level) {
    const json* baseObject = Member(base_, name);
    json object = json::object();
    object["present"] = true;
    if (entry && !entry->is_object()) {
      Problem(fmt::format("custom.json: {} must be an object of fields, not {}", name, entry->type_name()));
      entry = nullptr;
    }
    if (baseObject) {
      for (const auto& [field, value] : baseObject->items()) {
        if (field == "present" || field.starts_with("_")) continue;
        const json* given = entry ? Member(*entry, field) : nullptr;
        if (!given) {
          Problem(fmt::format("custom.json: {}.{} is missing; {}'s value {} is used", name, field, baseName_,
                              value.dump()));
          object[field] = value;
        } else {
          object[field] = ValueAt(name, field, *given, level, &value);
        }
      }
    }
    if (entry) {
      for (const auto& [field, given] : entry->items()) {
        if (field.starts_with("_") || object.contains(field)) continue;
        object[field] = ValueAt(name, field, given, level, nullptr);  // the night's checks name it
      }
    }
    return object;
  }

 private:
  static const json* Member(const json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  // A field's value at `level`: the number itself, or the line through the levels given around it.
  // A bad entry falls back to the base night's value, when there is one.
  json ValueAt(const std::string& name, const std::string& field, const json& given, int level,
               const json* fallback) {
    std::string why;
    const std::optional<double> value = Interpolate(given, level, why);
    if (!value) {
      const std::string instead =
          fallback ? fmt::format("{}'s value {} is used", baseName_, fallback->dump()) : "it is left out";
      Problem(fmt::format("custom.json: {}.{} {}; {}", name, field, why, instead));
      return fallback ? *fallback : json();
    }
    const bool whole = fallback ? fallback->is_number_integer() : Whole(given);
    if (whole) return static_cast<std::int64_t>(std::lround(*value));
    return *value;
  }

  static bool Whole(const json& given) {
    if (given.is_number_integer()) return true;
    if (!given.is_object()) return false;
    for (const auto& [key, value] : given.items()) {
      if (!value.is_number_integer()) return false;
    }
    return true;
  }

  static std::optional<double> Interpolate(const json& given, int level, std::string& why) {
    if (given.is_number()) return given.get<double>();
    if (!given.is_object() || given.empty()) {
      why = fmt::format("must be a number or its numbers at some levels ({{\"1\": 30, \"20\": 8}}), not {}",
                        given.dump());
      return std::nullopt;
    }
    std::map<int, double> anchors;
    for (const auto& [key, value] : given.items()) {
      int at = 0;
      const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), at);
      if (error != std::errc{} || end != key.data() + key.size() || at < 1 || at > CustomLevels::kMaxLevel) {
        why = fmt::format("has the level \"{}\", which is not 1 to {}", key, CustomLevels::kMaxLevel);
        return std::nullopt;
      }
      if (!value.is_number()) {
        why = fmt::format("at level {} must be a number, not {}", at, value.dump());
        return std::nullopt;
      }
      anchors[at] = value.get<double>();
    }
    const auto after = anchors.lower_bound(level);
    if (after == anchors.end()) return anchors.rbegin()->second;
    if (after->first == level || after == anchors.begin()) return after->second;
    const auto before = std::prev(after);
    const double t = double(level - before->first) / double(after->first - before->first);
    return before->second + t * (after->second - before->second);
  }

  void Problem(std::string line) { problems_.push_back(std::move(line)); }

  const json& base_;
  std::string baseName_;
  std::vector<std::string>& problems_;
};

NightConfigResult Check(const json& night) {
  return ReadNightConfig(json{{CustomNightTable::kSceneName, night}}, CustomNightTable::kSceneName);
}

}  // namespace

NightConfigResult CustomNightTable::Build(std::string_view tableText, std::string_view nightsText,
                                          const CustomLevels& levels) {
  std::vector<std::string> problems;
  json table = json::object();
  if (const auto parsed = engine::JsonText::Parse(tableText); !parsed.ok()) {
    problems.push_back(fmt::format("custom.json: not readable ({}); every enemy plays {}'s values",
                                   parsed.detail, kDefaultBase));
  } else if (!parsed.value.is_object()) {
    problems.push_back(fmt::format("custom.json: must hold an object; every enemy plays {}'s values", kDefaultBase));
  } else {
    table = parsed.value;
  }
  std::string baseName = kDefaultBase;
  if (const auto it = table.find("BaseNight"); it != table.end()) {
    if (it->is_string()) {
      baseName = it->get<std::string>();
    } else {
      problems.push_back(fmt::format("custom.json: BaseNight must be a night's name; {} is used", kDefaultBase));
    }
  }
  const auto nights = engine::JsonText::Parse(nightsText);
  if (nights.ok() && !nights.value.contains(baseName)) {
    problems.push_back(fmt::format("custom.json: BaseNight {} is not a night of nights.json; {} is used",
                                   baseName, kDefaultBase));
    baseName = kDefaultBase;
  }
  // The base night must pass its own checks: its values are what a bad entry falls back to.
  NightConfigResult baseRead = ReadNightConfigText(nightsText, baseName);
  if (!baseRead.config) return baseRead;
  const json& base = nights.value.at(baseName);

  TableReader reader(base, baseName, problems);
  json night = base;
  for (std::size_t i = 0; i < CustomLevels::kCount; ++i) {
    const std::string name = CustomLevels::kNames[i];
    const int level = levels.level[i];
    if (level == 0) {
      night[name] = json{{"present", false}};
      continue;
    }
    const auto entry = table.find(name);
    json object = reader.EnemyAt(name, entry == table.end() ? nullptr : &*entry, level);
    // Each enemy is checked alone, so that one bad entry costs only that enemy its level.
    json trial = base;
    trial[name] = object;
    if (const NightConfigResult alone = Check(trial); !alone.config) {
      for (const std::string& error : alone.errors) problems.push_back(FromTable(error));
      problems.push_back(fmt::format("custom.json: {} at level {} plays {}'s values", name, level, baseName));
      object = base.at(name);
    }
    night[name] = std::move(object);
  }
  NightConfigResult out = Check(night);
  for (std::string& line : out.warnings) line = FromTable(line);
  for (std::string& line : out.errors) line = FromTable(line);
  out.warnings.insert(out.warnings.begin(), problems.begin(), problems.end());
  if (out.config) {
    // The win of the last night stores only "GameWin", which a custom night's player already has; any
    // other number would store a night to play next.
    out.config->number = PlayNight::kLastNight;
  }
  return out;
}

NightConfigResult CustomNightTable::Load(const std::string& dataDir, const CustomLevels& levels) {
  const engine::TextFile::Result nights = engine::TextFile::Read(dataDir + "/nights.json");
  if (nights.status != engine::TextFile::Status::Ok) return LoadNightConfig(dataDir, kDefaultBase);
  const engine::TextFile::Result table = engine::TextFile::Read(dataDir + "/custom.json");
  // A missing table is a bad one: every enemy plays the base night's values, with a line saying so.
  return Build(table.status == engine::TextFile::Status::Ok ? std::string_view(table.text) : std::string_view("-"),
               nights.text, levels);
}
