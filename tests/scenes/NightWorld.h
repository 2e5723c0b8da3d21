// A headless world with the night scenes registered, a save folder of its own, and a player's hands and eyes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "scenes/NightScene.h"
#include "scenes/PlayerActions.h"
#include "scenes/PlayerObserver.h"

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

  // Advances in frames of `frame` seconds (the last one shorter) until `seconds` have passed.
  void Advance(double seconds, double frame = 1.0 / 60) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    const engine::Duration step = engine::Seconds(frame);
    while (world.RealTime() < end) world.Advance(std::min(step, end - world.RealTime()));
  }

  PlayerView Look() { return observer.Look(); }

  engine::World world;
  PlayerActions actions;
  PlayerObserver observer;
};
