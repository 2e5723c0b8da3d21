// The scene "CustomNight": a night built from the level table at the levels the player chose.
#pragma once

#include "scenes/CustomLevels.h"
#include "scenes/CustomNightTable.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

class CustomNightScene {
 public:
  static constexpr const char* kName = CustomNightTable::kSceneName;

  // The levels the next custom night is built with, kept per world: the menu's custom night screen
  // sets them before it launches the night, a reload builds the same night again.
  static CustomLevels& Chosen();
  // Builds the night at Chosen(): the table's problems are log lines, and only a base night that cannot
  // be read leaves the scene without a night.
  static void Build(engine::Scene& scene);
};
