// The game's scenes for the desktop: registered and started through the game's own boot, so the window,
// the screenshot mode and the headless run start a scene the same way.
#pragma once

#include <string>

namespace engine {
class Scene;
class SceneManager;
class World;
}  // namespace engine

namespace desktop {

void RegisterGameScenes(engine::SceneManager& scenes);
// "BaseMenu" when the menu exists, else the first night.
std::string FirstScene(const engine::SceneManager& scenes);
// Registers every scene and loads `scene` (the first scene when empty); null for an unknown name.
engine::Scene* StartGame(engine::World& world, const std::string& scene);

}  // namespace desktop
