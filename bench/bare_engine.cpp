// The start-up yardstick: a program that links the engine, makes one world with an empty scene, advances
// it one frame and exits. `nightdesk run --until 0` is timed against it as whole processes.
#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"

int main() {
  engine::World world;
  world.scenes().Register("Empty", [](engine::Scene&) {});
  world.scenes().LoadNow("Empty");
  world.Advance(engine::Duration{0});
  return world.scenes().Active() ? 0 : 1;
}
