// A world for menu and countdown tests: a scratch save folder, scenes built by the test, frames advanced.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "tests/game/TestFolder.h"

namespace menutest {

// A fresh folder, removed with the object.
class Scratch : public gametest::TestFolder {
 public:
  Scratch() : TestFolder("menu") {}
};

// One world whose save folder is private to it.
class MenuWorld {
 public:
  explicit MenuWorld(const std::string& folder) { world.platform().SetPersistentDataPath(folder); }

  void Register(const std::string& name, std::function<void(engine::Scene&)> build) {
    world.scenes().Register(name, std::move(build));
  }
  engine::Scene& Load(const std::string& name, std::function<void(engine::Scene&)> build) {
    Register(name, std::move(build));
    engine::Scene* scene = world.scenes().LoadNow(name);
    EXPECT_NE(scene, nullptr);
    return *scene;
  }

  // Advances game time by `seconds` in frames of at most `frame` seconds.
  void Run(double seconds, double frame = 1.0 / 60.0) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    while (world.RealTime() < end) {
      const engine::Duration left = end - world.RealTime();
      const engine::Duration step = engine::Seconds(frame);
      world.Advance(left < step ? left : step);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Advance(engine::Seconds(1.0 / 60.0));
  }

  std::string Active() { return world.scenes().ActiveSceneName(); }
  bool Logged(std::string_view text) { return world.log().Contains(text); }
  std::size_t LogCount(std::string_view text) { return world.log().Count(text); }

  engine::World world;
};

// The usual test shape: one scratch folder and one world in it.
class MenuTest : public ::testing::Test {
 protected:
  Scratch folder;  // outlives the world, which saves as it unloads
  MenuWorld menu{folder.path()};
  engine::World& world = menu.world;
};

}  // namespace menutest
