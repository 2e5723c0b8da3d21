// Builds the night scenes and checks what the player finds in them.
#include "scenes/NightScene.h"

#include <iostream>

#include <gtest/gtest.h>

#include "tests/scenes/NightWorld.h"

namespace {

TEST(NightScene, SmokeNight1Idle) {
  NightWorld night(7);
  night.Load("Night1");
  night.Advance(200);
  for (const auto& line : night.world.log().Lines())
    std::cout << engine::ToSeconds(line.realTime) << " " << line.text << "\n";
  std::cout << night.Look().Summary() << "\n";
}

}  // namespace
