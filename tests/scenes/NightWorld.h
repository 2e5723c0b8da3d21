// A headless world with the night scenes registered, a save folder of its own, and a player's hands and eyes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "scenes/NightConfig.h"
#include "scenes/NightScene.h"
#include "scenes/PlayerActions.h"
#include "tests/scenes/Sight.h"

struct NightWorld {
  explicit NightWorld(std::uint64_t seed = 1) : world(seed), actions(world), observer(world) {
    world.platform().SetPersistentDataPath(DataDir().string());
    NightScene::Register(world.scenes());
  }

  // A fresh folder per test, under the build's test folder when ctest gives one.
  static std::filesystem::path DataDir() {
    const char* base = std::getenv("NIGHTDESK_TEST_TMP");
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scenes";
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    const std::filesystem::path dir =
        std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "scenes" /
        name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  void Load(const std::string& night) { world.scenes().LoadNow(night); }

  // The values of a shipped night, to change before building it with LoadConfig.
  static NightConfig Shipped(const std::string& night) {
    NightConfigResult result = LoadNightConfig(NIGHTDESK_GAME_DATA_DIR, night);
    EXPECT_TRUE(result.config) << night;
    return result.config.value_or(NightConfig{});
  }
  // A shipped night with one enemy alone (no random event), arriving after exactly `spawnSeconds`.
  static NightConfig Alone(const std::string& night, const std::string& enemy, int spawnSeconds = 2) {
    NightConfig config = Shipped(night);
    for (const auto& entry : NightConfig::Enemies()) {
      EnemyConfig& e = config.*entry.config;
      if (enemy != entry.name) e.present = false;
    }
    config.godBrutanPresent = false;
    EnemyConfig& e =
        config.*
        std::find_if(NightConfig::Enemies().begin(), NightConfig::Enemies().end(), [&](const auto& entry) {
          return enemy == entry.name;
        })->config;
    e.MinSpawningTime = e.MaxSpawningTime = spawnSeconds;
    return config;
  }
  void LoadConfig(const NightConfig& config) {
    world.scenes().Register(config.name,
                            [config](engine::Scene& scene) { NightScene::Build(scene, config); });
    world.scenes().LoadNow(config.name);
  }

  // Advances frame by frame until `done` holds (checked after each frame) or `seconds` have passed.
  template <class F>
  bool AdvanceUntil(F done, double seconds, double frame = 1.0 / 60) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    while (world.RealTime() < end) {
      world.Advance(std::min(engine::Seconds(frame), end - world.RealTime()));
      if (done()) return true;
    }
    return false;
  }
  double Now() const { return engine::ToSeconds(world.RealTime()); }
  bool Logged(std::string_view text) { return world.log().Contains(text); }

  // Advances in frames of `frame` seconds (the last one shorter) until `seconds` have passed.
  void Advance(double seconds, double frame = 1.0 / 60) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    const engine::Duration step = engine::Seconds(frame);
    while (world.RealTime() < end) world.Advance(std::min(step, end - world.RealTime()));
  }

  Sight Look() { return observer.Look(); }

  engine::World world;
  PlayerActions actions;
  SightEyes observer;
};
