// Places every active widget rectangle on the 1280 x 720 canvas and orders them for drawing and taps.
#pragma once

#include <vector>

#include "engine/object/Scene.h"
#include "engine/ui/UiRect.h"
#include "frontends/desktop/Canvas.h"

namespace desktop {

struct UiNode {
  engine::GameObject* object = nullptr;
  const engine::UiRect* rect = nullptr;
  Box box;
  int layer = 0;
  int order = 0;  // creation order of the object in its scene
};

class UiLayout {
 public:
  // `seconds` drives the shaking of rects whose object carries an enabled Jitter.
  void Build(engine::Scene& scene, double seconds);
  // Bottom first: draw in this order, tap in the reverse order.
  const std::vector<UiNode>& Nodes() const { return nodes_; }

 private:
  std::vector<UiNode> nodes_;
};

}  // namespace desktop
