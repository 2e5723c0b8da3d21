// Every scene of the game, registered for a frontend, and the scene a player meets first.
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace desktop {

void RegisterGameScenes(engine::SceneManager& scenes);
// "BaseMenu" when the menu exists, else the first night.
std::string FirstScene(const engine::SceneManager& scenes);

}  // namespace desktop
