// The night scenes "Night1".."Night5": registered with a world's scene manager, built from data/nights.json.
#pragma once

#include <string>

#include "game/menu/PlayNight.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

struct NightConfig;

class NightScene {
 public:
  static constexpr int kNights = PlayNight::kLastNight;

  // Registers "Night1".."Night5". Each build reads nights.json from the world's game data folder.
  static void Register(engine::SceneManager& scenes);
  // Builds night `name` into `scene`. Values that do not pass the checks leave the scene without a night
  // (only a message and a way back to the menu), with one log line per problem.
  static void Build(engine::Scene& scene, const std::string& name);
  // Builds a night from values already read (tests change them first).
  static void Build(engine::Scene& scene, const NightConfig& config);
  // A night whose values did not pass: only a message and a way back to the menu.
  static void BuildRefused(engine::Scene& scene, const std::string& name);
};
