// The extras scene "Test": a gallery of everyone out there, what each does and how to drive it off.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

class ExtrasScene {
 public:
  static constexpr const char* kName = "Test";

  static void Register(engine::SceneManager& scenes);
  static void Build(engine::Scene& scene);
};
