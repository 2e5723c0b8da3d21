// A world with one scene built by the test, and a clock that the test advances in frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"

namespace nighttest {

// Whether some line of the log contains `part`.
inline bool LogMentions(engine::Log& log, std::string_view part) {
  for (const engine::LogLine& line : log.Lines()) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

class NightSceneFixture : public ::testing::Test {
 protected:
  // Builds and starts a scene; objects made in `build` may be kept as raw pointers for the test's length.
  engine::Scene& Load(std::function<void(engine::Scene&)> build, const std::string& name = "Test") {
    world.scenes().Register(name, std::move(build));
    engine::Scene* scene = world.scenes().LoadNow(name);
    EXPECT_NE(scene, nullptr);
    return *scene;
  }

  // Advances the world by `seconds` in frames of at most `frame` seconds: game time goes with it, except
  // while a kill screen (or a pause) holds the night still.
  void Run(double seconds, double frame = 1.0 / 60.0) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    while (world.RealTime() < end) {
      const engine::Duration left = end - world.RealTime();
      const engine::Duration step = engine::Seconds(frame);
      world.Advance(left < step ? left : step);
    }
  }

  double Now() const { return engine::ToSeconds(world.GameTime()); }
  bool Logged(std::string_view text) { return world.log().Contains(text); }
  std::size_t LogCount(std::string_view text) { return world.log().Count(text); }

  engine::World world;
};

}  // namespace nighttest
