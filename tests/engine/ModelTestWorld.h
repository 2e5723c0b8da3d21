// A world with an empty loaded scene, for tests of services, tweens and presentation models.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"

namespace enginetest {

class ModelTestWorld : public ::testing::Test {
 protected:
  ModelTestWorld() {
    world.scenes().Register("Test", [](engine::Scene&) {});
    world.scenes().Register("Other", [](engine::Scene&) {});
    world.scenes().LoadNow("Test");
  }

  engine::Scene& scene() { return *world.scenes().Active(); }
  engine::GameObject& Make(std::string name = "object") { return scene().CreateObject(std::move(name)); }

  // Advances the clock by `seconds` in frames of at most `frame` seconds (real time).
  void Run(double seconds, double frame = 1.0 / 60.0) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    const engine::Duration step = engine::Seconds(frame);
    while (world.RealTime() < end) {
      const engine::Duration left = end - world.RealTime();
      world.Advance(left < step ? left : step);
    }
  }

  double GameNow() const { return engine::ToSeconds(world.GameTime()); }
  double RealNow() const { return engine::ToSeconds(world.RealTime()); }

  engine::World world;
};

}  // namespace enginetest
