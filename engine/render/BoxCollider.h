// The tappable volume of an object: a tap that hits it becomes World::Tap (OnMouseDown).
#pragma once

#include "engine/math/Vec3.h"
#include "engine/object/Component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  // Local box, scaled, turned and placed by the transform. A zero size takes the size and centre of a
  // MeshShape on the same object (else a unit cube). The nearest hit along the tap's ray wins.
  Vec3 size{0.0f, 0.0f, 0.0f};
  Vec3 center{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
