// The tunable values of one night scene, read and checked from data/nights.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The timing values every enemy of the night has (seconds), plus those only some kinds read.
struct EnemyConfig {
  bool present = false;
  int MinSpawningTime = 0;
  int MaxSpawningTime = 0;
  int TimeLook = 0;
  int TimeUnLook = 0;
  // Camera enemies: the number of figures, i.e. places 0 .. Places-1 (the draw uses 1 .. Places-2).
  int Places = 0;
  // Roaming enemies: moves before the final stand.
  int CountMoves = 0;
  float TimeMuteCamera = 0;       // John
  float TimeDeactiveCameras = 0;  // ImportantBrutan
};

struct NightConfig {
  // The most camera feeds a night may have.
  static constexpr int kMaxCameras = 12;

  std::string name;  // "Night3"
  int number = 0;    // 3
  int cameras = 0;   // camera feeds 1..cameras; feed 0 is the monitor with no camera chosen
  float TimeToSecond = 0;
  float monitorTurnTime = 0;
  bool generatorActive = true;
  float generatorSpeed = 0;
  bool lampActive = false;
  int CountContinueMax = 0;
  // The continues a lucky toss grants in a night, apart from the offer's own.
  int LuckyContinueMax = 0;
  bool godBrutanPresent = false;
  float PercentChance = 0;
  // Seconds into the night before the random event comes into play (its roll, then its wait).
  float godBrutanActiveAfter = 0;

  EnemyConfig Varnok, Dominik, John, FatBrutan, PictureBrutan, ScaryBrutan, ThinBrutan, ImportantBrutan,
      Quorrin;

  // The enemies by class name, in the order the scene creates them.
  struct EnemyEntry {
    const char* name;
    EnemyConfig NightConfig::*config;
  };
  static const std::vector<EnemyEntry>& Enemies();
  const EnemyConfig& Enemy(std::string_view className) const;
  int EnemyCount() const;
};

// What reading one night gave: the values, or every problem found (each line names the night, the
// object and the field). Warnings (unknown keys) do not stop the night from loading.
struct NightConfigResult {
  std::optional<NightConfig> config;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// Reads night `night` ("Night1".."Night5") from the parsed nights document.
NightConfigResult ReadNightConfig(const nlohmann::json& document, std::string_view night);
// Parses the text of nights.json first; a parse error is reported as one error naming the night.
NightConfigResult ReadNightConfigText(std::string_view text, std::string_view night);
// Reads <dataDir>/nights.json; a missing or unreadable file is one error naming the night and the path.
NightConfigResult LoadNightConfig(const std::string& dataDir, std::string_view night);
