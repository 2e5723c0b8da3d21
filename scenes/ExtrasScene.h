// The extras scene "Test": a gallery of everyone out there, what each does and how to drive it off.
#pragma once

#include <string>
#include <vector>

#include "scenes/present/EnemyKind.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

class ExtrasScene {
 public:
  static constexpr const char* kName = "Test";

  struct Entry {
    const char* key;  // the terms "Extras/<key>/Name", ".../Nights", ".../Shows", ".../Does", ".../Counter"
    present::EnemyKind kind;  // whose portrait the page shows
  };
  // In the order the pages show them.
  static const std::vector<Entry>& Entries();

  static void Register(engine::SceneManager& scenes);
  static void Build(engine::Scene& scene);

 private:
  static engine::GameObject& Page(engine::GameObject& parent, const Entry& entry);
};
