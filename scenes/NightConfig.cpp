// Reads and checks the tunable values of a night: a bad value names its night, object and field.
#include "scenes/NightConfig.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Where each kind of enemy stands, which decides the fields it needs.
enum class Kind { Roaming, Apparition, Intruder };

struct EnemyShape {
  const char* name;
  Kind kind;
};

constexpr EnemyShape kEnemyShapes[] = {
    {"Varnok", Kind::Roaming},      {"Dominik", Kind::Roaming},          {"John", Kind::Roaming},
    {"FatBrutan", Kind::Roaming},   {"PictureBrutan", Kind::Apparition}, {"ScaryBrutan", Kind::Apparition},
    {"ThinBrutan", Kind::Intruder}, {"ImportantBrutan", Kind::Intruder}, {"Quorrin", Kind::Intruder},
};

constexpr int kMaxSeconds = 3600;
constexpr int kMinCameras = 2;  // a camera enemy needs 4 figures, and figures reach at most cameras + 2
constexpr int kMaxCameras = 12;

// Reads the fields of one object of one night, collecting every problem instead of stopping at the first.
class ObjectReader {
 public:
  ObjectReader(const json& night, std::string nightName, std::string objectName, NightConfigResult& out)
      : night_(nightName), object_(std::move(objectName)), out_(out) {
    auto it = night.find(object_);
    if (it == night.end()) {
      Fail("", "missing (an object)");
    } else if (!it->is_object()) {
      Fail("", fmt::format("must be an object, not {}", it->type_name()));
    } else {
      node_ = &*it;
    }
  }

  bool ok() const { return node_ != nullptr; }

  int Int(const char* field, int min, int max) {
    used_.insert(field);
    const json* v = Find(field, fmt::format("a whole number from {} to {}", min, max));
    if (!v) return min;
    if (!v->is_number_integer()) {
      Fail(field, fmt::format("must be a whole number, not {}", Describe(*v)));
      return min;
    }
    const auto value = v->get<long long>();
    if (value < min || value > max) {
      Fail(field, fmt::format("is {}, must be from {} to {}", value, min, max));
      return min;
    }
    return static_cast<int>(value);
  }

  // `minExclusive` makes the lower bound itself an error (a period of zero seconds).
  float Float(const char* field, double min, double max, bool minExclusive = false) {
    used_.insert(field);
    const std::string range = minExclusive ? fmt::format("more than {} and at most {}", min, max)
                                           : fmt::format("from {} to {}", min, max);
    const json* v = Find(field, "a number " + range);
    if (!v) return static_cast<float>(min);
    if (!v->is_number()) {
      Fail(field, fmt::format("must be a number, not {}", Describe(*v)));
      return static_cast<float>(min);
    }
    const double value = v->get<double>();
    const bool below = minExclusive ? !(value > min) : !(value >= min);
    if (!std::isfinite(value) || below || value > max) {
      Fail(field, fmt::format("is {}, must be {}", value, range));
      return static_cast<float>(min);
    }
    return static_cast<float>(value);
  }

  bool Bool(const char* field) {
    used_.insert(field);
    const json* v = Find(field, "true or false");
    if (!v) return false;
    if (!v->is_boolean()) {
      Fail(field, fmt::format("must be true or false, not {}", Describe(*v)));
      return false;
    }
    return v->get<bool>();
  }

  void Fail(std::string_view field, std::string_view problem) {
    const std::string where = field.empty() ? object_ : fmt::format("{}.{}", object_, field);
    out_.errors.push_back(fmt::format("nights.json: {}: {} {}", night_, where, problem));
  }

  // Keys nobody read are most likely typos; they are reported but do not stop the night.
  void WarnUnknown() {
    if (!node_) return;
    for (const auto& [key, value] : node_->items()) {
      if (!used_.count(key) && !key.starts_with("_")) {
        out_.warnings.push_back(
            fmt::format("nights.json: {}: {}.{} is not a known field and is ignored", night_, object_, key));
      }
    }
  }

 private:
  const json* Find(const char* field, std::string_view expected) {
    if (!node_) return nullptr;
    auto it = node_->find(field);
    if (it == node_->end()) {
      Fail(field, fmt::format("is missing ({})", expected));
      return nullptr;
    }
    return &*it;
  }

  static std::string Describe(const json& v) {
    std::string text = v.dump();
    if (text.size() > 24) text = text.substr(0, 21) + "...";
    return fmt::format("{} {}", v.type_name(), text);
  }

  std::string night_;
  std::string object_;
  NightConfigResult& out_;
  const json* node_ = nullptr;
  std::set<std::string, std::less<>> used_;
};

EnemyConfig ReadEnemy(const json& night, const std::string& nightName, const EnemyShape& shape, int cameras,
                      NightConfigResult& out) {
  EnemyConfig c;
  ObjectReader r(night, nightName, shape.name, out);
  if (!r.ok()) return c;
  c.present = r.Bool("present");
  if (!c.present) {
    r.WarnUnknown();
    return c;
  }
  c.MinSpawningTime = r.Int("MinSpawningTime", 0, kMaxSeconds);
  c.MaxSpawningTime = r.Int("MaxSpawningTime", 0, kMaxSeconds);
  if (c.MinSpawningTime > c.MaxSpawningTime) {
    r.Fail("MinSpawningTime",
           fmt::format("is {}, above MaxSpawningTime {}", c.MinSpawningTime, c.MaxSpawningTime));
  }
  // A countdown of zero seconds would run out the moment it starts, again and again.
  c.TimeLook = r.Int("TimeLook", 1, kMaxSeconds);
  c.TimeUnLook = r.Int("TimeUnLook", 1, kMaxSeconds);
  if (shape.kind != Kind::Intruder) {
    // The place draw picks 1 .. Places-2 and needs two candidates; figures past the last camera would
    // stand where no feed shows them.
    c.Places = r.Int("Places", 4, std::max(4, cameras + 2));
  }
  if (shape.kind == Kind::Roaming) c.CountMoves = r.Int("CountMoves", 0, 100);
  if (std::string_view(shape.name) == "John") c.TimeMuteCamera = r.Float("TimeMuteCamera", 0, kMaxSeconds);
  if (std::string_view(shape.name) == "ImportantBrutan") {
    c.TimeDeactiveCameras = r.Float("TimeDeactiveCameras", 0, kMaxSeconds);
  }
  r.WarnUnknown();
  return c;
}

void ReadNight(const json& night, const std::string& name, NightConfig& c, NightConfigResult& out) {
  {
    ObjectReader r(night, name, "CameraSwitch", out);
    c.cameras = r.Int("Cameras", kMinCameras, kMaxCameras);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "NightTime", out);
    // The clock's period: zero or less would never let a night end.
    c.TimeToSecond = r.Float("TimeToSecond", 0, 60, true);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "MonitorTurn", out);
    c.monitorTurnTime = r.Float("time", 0, 5);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "GeneratorTrigger", out);
    c.generatorActive = r.Bool("active");
    c.generatorSpeed = r.Float("speed", 0, 360);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "Lamp", out);
    c.lampActive = r.Bool("active");
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "ContinueOffer", out);
    c.CountContinueMax = r.Int("CountContinueMax", 0, 99);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "GodBrutan", out);
    if (r.ok()) {
      c.godBrutanPresent = r.Bool("present");
      if (c.godBrutanPresent) c.PercentChance = r.Float("PercentChance", 0, 100);
    }
    r.WarnUnknown();
  }
  const int cameras = c.cameras;
  for (const auto& shape : kEnemyShapes) {
    for (const auto& entry : NightConfig::Enemies()) {
      if (std::string_view(entry.name) == shape.name)
        c.*entry.config = ReadEnemy(night, name, shape, cameras, out);
    }
  }
}

int NightNumber(std::string_view night) {
  if (!night.starts_with("Night") || night.size() != 6) return 0;
  const char digit = night[5];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

const std::vector<NightConfig::EnemyEntry>& NightConfig::Enemies() {
  static const std::vector<EnemyEntry> entries = {
      {"Varnok", &NightConfig::Varnok},
      {"Dominik", &NightConfig::Dominik},
      {"John", &NightConfig::John},
      {"FatBrutan", &NightConfig::FatBrutan},
      {"PictureBrutan", &NightConfig::PictureBrutan},
      {"ScaryBrutan", &NightConfig::ScaryBrutan},
      {"ThinBrutan", &NightConfig::ThinBrutan},
      {"ImportantBrutan", &NightConfig::ImportantBrutan},
      {"Quorrin", &NightConfig::Quorrin},
  };
  return entries;
}

const EnemyConfig& NightConfig::Enemy(std::string_view className) const {
  for (const auto& entry : Enemies()) {
    if (className == entry.name) return this->*entry.config;
  }
  static const EnemyConfig absent;
  return absent;
}

int NightConfig::EnemyCount() const {
  int count = 0;
  for (const auto& entry : Enemies()) count += (this->*entry.config).present ? 1 : 0;
  return count;
}

NightConfigResult ReadNightConfig(const nlohmann::json& document, std::string_view night) {
  NightConfigResult out;
  const std::string name(night);
  if (!document.is_object()) {
    out.errors.push_back(fmt::format("nights.json: {}: the file must hold an object of nights", name));
    return out;
  }
  auto it = document.find(name);
  if (it == document.end() || !it->is_object()) {
    out.errors.push_back(fmt::format("nights.json: {}: no such night (an object named {})", name, name));
    return out;
  }
  NightConfig config;
  config.name = name;
  config.number = NightNumber(name);
  ReadNight(*it, name, config, out);
  if (out.errors.empty()) out.config = std::move(config);
  return out;
}

NightConfigResult ReadNightConfigText(std::string_view text, std::string_view night) {
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    NightConfigResult out;
    out.errors.push_back(fmt::format("nights.json: {}: the file is not valid JSON", night));
    return out;
  }
  return ReadNightConfig(document, night);
}

NightConfigResult LoadNightConfig(const std::string& dataDir, std::string_view night) {
  const std::string path = dataDir + "/nights.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    NightConfigResult out;
    out.errors.push_back(fmt::format("nights.json: {}: cannot read {}", night, path));
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ReadNightConfigText(text.str(), night);
}
