// Mirrors a set of widgets left to right for a left-handed player, and back again.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class UiRect;
}

// Each rect is flipped about the vertical middle of its parent: anchor, pivot and position in x. The
// comfort option decides it when the scene comes to life, before anything is drawn.
class MirroredLayout : public engine::Component {
 public:
  std::vector<engine::Handle<engine::UiRect>> rects;

  void Awake() override;
  void Apply(bool mirrored);
  bool Mirrored() const { return mirrored_; }

 private:
  bool mirrored_ = false;
};
