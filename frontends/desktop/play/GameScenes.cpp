// The desktop's way into the game's boot: every scene, the first one, the quality levels it offers.
#include "frontends/desktop/play/GameScenes.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/QualityLevels.h"
#include "scenes/GameBoot.h"

namespace desktop {

void RegisterGameScenes(engine::SceneManager& scenes) {
  GameBoot::Register(scenes);
}

std::string FirstScene(const engine::SceneManager& scenes) {
  if (scenes.IsRegistered(GameBoot::kFirstScene)) return GameBoot::kFirstScene;
  return "Night1";
}

engine::Scene* StartGame(engine::World& world, const std::string& scene) {
  // The levels this frontend draws; the boot keeps them when a world has its own.
  if (world.platform().QualityNames().empty()) world.platform().SetQualityNames(QualityLevels::Names());
  if (!scene.empty() && !world.scenes().IsRegistered(scene)) {
    GameBoot::Register(world.scenes());
    if (!world.scenes().IsRegistered(scene)) return nullptr;
    return world.scenes().LoadNow(scene);
  }
  return GameBoot::Start(world, scene);
}

}  // namespace desktop
