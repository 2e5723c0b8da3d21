// The game's scene sets, registered in one place so the window and the screenshot mode agree.
#include "frontends/desktop/play/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/GameBoot.h"

namespace desktop {

void RegisterGameScenes(engine::SceneManager& scenes) {
  GameBoot::Register(scenes);
}

std::string FirstScene(const engine::SceneManager& scenes) {
  if (scenes.IsRegistered("BaseMenu")) return "BaseMenu";
  return "Night1";
}

}  // namespace desktop
