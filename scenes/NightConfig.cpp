// Reads and checks the tunable values of a night: a bad value names its night, object and field.
#include "scenes/NightConfig.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"
#include "engine/services/TextFile.h"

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
constexpr int kMaxCameras = NightConfig::kMaxCameras;
constexpr double kMinClockPeriod = 0.01;  // seconds per game minute: a night of 3.6 s

// Reads the fields of one object of one night, collecting every problem instead of stopping at the first.
// Each fault gives one error: a field that cannot be read gives no value, so nothing that depends on it
// is checked against a stand-in.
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

  // From here on, fields are known but not checked: those of an enemy that is not in the night.
  void SkipTheRest() { skipping_ = true; }

  std::optional<int> Int(const char* field, int min, int max) {
    const json* v = Find(field, fmt::format("a whole number from {} to {}", min, max));
    if (!v) return std::nullopt;
    if (!v->is_number_integer()) {
      Fail(field, fmt::format("must be a whole number, not {}", Describe(*v)));
      return std::nullopt;
    }
    // Read as it was written: a number past the signed range is unsigned in the document.
    const bool inRange = v->is_number_unsigned()
                             ? max >= 0 && v->get<std::uint64_t>() <= static_cast<std::uint64_t>(max) &&
                                   (min <= 0 || v->get<std::uint64_t>() >= static_cast<std::uint64_t>(min))
                             : v->get<std::int64_t>() >= min && v->get<std::int64_t>() <= max;
    if (!inRange) {
      Fail(field, fmt::format("is {}, must be from {} to {}", v->dump(), min, max));
      return std::nullopt;
    }
    return static_cast<int>(v->get<std::int64_t>());
  }

  // The range is checked on the number as written, before it is narrowed to the float the night keeps:
  // a number past a float's reach has no float, and rounding keeps the order, so what passes stays in
  // range (1e-300, which would become 0, is below every lower bound above 0).
  std::optional<float> Float(const char* field, double min, double max) {
    const std::string range = fmt::format("from {} to {}", min, max);
    const json* v = Find(field, "a number " + range);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
      Fail(field, fmt::format("must be a number, not {}", Describe(*v)));
      return std::nullopt;
    }
    const double value = v->get<double>();
    if (!(value >= min && value <= max)) {
      Fail(field, fmt::format("is {}, must be {}", v->dump(), range));
      return std::nullopt;
    }
    return static_cast<float>(value);
  }

  std::optional<bool> Bool(const char* field) {
    const json* v = Find(field, "true or false");
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
      Fail(field, fmt::format("must be true or false, not {}", Describe(*v)));
      return std::nullopt;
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
    used_.insert(field);
    if (!node_ || skipping_) return nullptr;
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
  bool skipping_ = false;
  std::set<std::string, std::less<>> used_;
};

EnemyConfig ReadEnemy(const json& night, const std::string& nightName, const EnemyShape& shape,
                      std::optional<int> cameras, NightConfigResult& out) {
  EnemyConfig c;
  ObjectReader r(night, nightName, shape.name, out);
  if (!r.ok()) return c;
  const bool present = r.Bool("present").value_or(false);
  if (!present) r.SkipTheRest();
  const auto minSpawn = r.Int("MinSpawningTime", 0, kMaxSeconds);
  const auto maxSpawn = r.Int("MaxSpawningTime", 0, kMaxSeconds);
  if (minSpawn && maxSpawn && *minSpawn > *maxSpawn) {
    r.Fail("MinSpawningTime", fmt::format("is {}, above MaxSpawningTime {}", *minSpawn, *maxSpawn));
  }
  // A countdown of zero seconds would run out the moment it starts, again and again.
  const auto look = r.Int("TimeLook", 1, kMaxSeconds);
  const auto unlook = r.Int("TimeUnLook", 1, kMaxSeconds);
  std::optional<int> places, moves;
  std::optional<float> mute, blackout;
  if (shape.kind != Kind::Intruder) {
    // The place draw picks 1 .. Places-2 and needs two candidates; figures past the last camera would
    // stand where no feed shows them. Without a camera count, only the widest range can be checked.
    places = r.Int("Places", 4, std::max(4, cameras.value_or(kMaxCameras) + 2));
  }
  if (shape.kind == Kind::Roaming) moves = r.Int("CountMoves", 0, 100);
  if (std::string_view(shape.name) == "John") mute = r.Float("TimeMuteCamera", 0, kMaxSeconds);
  if (std::string_view(shape.name) == "ImportantBrutan") {
    blackout = r.Float("TimeDeactiveCameras", 0, kMaxSeconds);
  }
  r.WarnUnknown();
  if (!present) return c;
  c.present = true;
  c.MinSpawningTime = minSpawn.value_or(0);
  c.MaxSpawningTime = maxSpawn.value_or(0);
  c.TimeLook = look.value_or(1);
  c.TimeUnLook = unlook.value_or(1);
  c.Places = places.value_or(0);
  c.CountMoves = moves.value_or(0);
  c.TimeMuteCamera = mute.value_or(0);
  c.TimeDeactiveCameras = blackout.value_or(0);
  return c;
}

void ReadNight(const json& night, const std::string& name, NightConfig& c, NightConfigResult& out) {
  std::optional<int> cameras;
  {
    ObjectReader r(night, name, "CameraSwitch", out);
    cameras = r.Int("Cameras", kMinCameras, kMaxCameras);
    c.cameras = cameras.value_or(kMinCameras);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "NightTime", out);
    // The clock's period: the night lasts 359 of them, and a period the engine cannot tell from zero
    // would tick without end within one frame.
    c.TimeToSecond = r.Float("TimeToSecond", kMinClockPeriod, 60).value_or(kMinClockPeriod);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "MonitorTurn", out);
    c.monitorTurnTime = r.Float("time", 0, 5).value_or(0);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "GeneratorTrigger", out);
    c.generatorActive = r.Bool("active").value_or(true);
    c.generatorSpeed = r.Float("speed", 0, 360).value_or(0);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "Lamp", out);
    c.lampActive = r.Bool("active").value_or(false);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "ContinueOffer", out);
    c.CountContinueMax = r.Int("CountContinueMax", 0, 99).value_or(0);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "RandomOfferButton", out);
    c.LuckyContinueMax = r.Int("CountContinueMax", 0, 99).value_or(0);
    r.WarnUnknown();
  }
  {
    ObjectReader r(night, name, "GodBrutan", out);
    if (r.ok()) {
      c.godBrutanPresent = r.Bool("present").value_or(false);
      if (!c.godBrutanPresent) r.SkipTheRest();
      c.PercentChance = r.Float("PercentChance", 0, 100).value_or(0);
      c.godBrutanActiveAfter = r.Float("ActiveAfter", 0, kMaxSeconds).value_or(0);
    }
    r.WarnUnknown();
  }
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
  using engine::JsonText;
  const JsonText::Result document = JsonText::Parse(text, JsonText::kMaxDepth, JsonText::Keys::Unique);
  if (!document.ok()) {
    NightConfigResult out;
    switch (document.problem) {
      case JsonText::Problem::TooDeep:
        out.errors.push_back(fmt::format("nights.json: {}: the file holds {}", night, document.detail));
        break;
      case JsonText::Problem::KeyTwice:
        out.errors.push_back(fmt::format("nights.json: {}: the file gives {}; which one is meant is unclear",
                                         night, document.detail));
        break;
      case JsonText::Problem::NotJson:
      case JsonText::Problem::None:
        out.errors.push_back(
            fmt::format("nights.json: {}: the file is not valid JSON ({})", night, document.detail));
        break;
    }
    return out;
  }
  return ReadNightConfig(document.value, night);
}

NightConfigResult LoadNightConfig(const std::string& dataDir, std::string_view night) {
  const std::string path = dataDir + "/nights.json";
  const engine::TextFile::Result file = engine::TextFile::Read(path);
  if (file.status != engine::TextFile::Status::Ok) {
    NightConfigResult out;
    out.errors.push_back(fmt::format("nights.json: {}: cannot read {}: {}", night, path, file.reason));
    return out;
  }
  return ReadNightConfigText(file.text, night);
}
