// Mirrors a set of widgets left to right for a left-handed player, and back again.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

// Each rect is flipped about the vertical middle of its parent: anchor, pivot and position in x (what
// stands inside a rect keeps its own order: the camera map still reads 1-2-3 over 4-5-6). Each pose
// (a point the eye moves to) is moved to the other side of its parent's middle. The comfort option
// decides it when the scene comes to life, before anything is drawn.
class MirroredLayout : public engine::Component {
 public:
  std::vector<engine::Handle<engine::UiRect>> rects;
  std::vector<engine::Handle<engine::GameObject>> poses;

  void Awake() override;
  void Apply(bool mirrored);
  bool Mirrored() const { return mirrored_; }

 private:
  bool mirrored_ = false;
};
