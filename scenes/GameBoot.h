// The start of a run of the game: every scene registered, the first one loaded, the closed time read.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneManager;
class World;
}  // namespace engine

class GameBoot {
 public:
  // Where a player's game starts.
  static constexpr const char* kFirstScene = "BaseMenu";

  // Told a scene's name as it is built: after the old scene has unloaded, before the new one's objects
  // exist (the run tool prints the change there, ahead of the new scene's own lines).
  using BuildHook = std::function<void(const std::string& scene)>;

  // "BaseMenu", "Night1".."Night5" and "Test".
  static void Register(engine::SceneManager& scenes, BuildHook beforeBuild = {});
  // The names Register registers, in that order, and the same as one line: "BaseMenu, Night1, ...".
  static std::vector<std::string> SceneNames();
  static std::string SceneList();
  // Registers every scene and loads `scene` (the menu when empty): its save controller loads the store,
  // then its ProcessStart takes the time the game was closed. Null for an unknown scene.
  static engine::Scene* Start(engine::World& world, const std::string& scene = {},
                              BuildHook beforeBuild = {});
  // Every scene builder ends with this: the ProcessStart object, made after everything else.
  static void AddProcessStart(engine::Scene& scene);
};
