// A flat-shaded box or quad drawn at its object's transform: the office is built from these.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/object/Component.h"

namespace engine {

class MeshShape : public Component {
 public:
  enum class Kind { Box, Quad };

  // A box spans `size` around `center`; a quad lies in the local XY plane (size.x by size.y) and is
  // seen from both sides. Both are scaled, turned and placed by the object's transform.
  Kind kind = Kind::Box;
  Vec3 size{1.0f, 1.0f, 1.0f};
  Vec3 center{0.0f, 0.0f, 0.0f};
  Color color{0.5f, 0.5f, 0.5f, 1.0f};
  // Unlit shapes (screens, glowing signs) keep their colour in the dark and in the fog.
  bool unlit = false;
  // A Material on the same object with the colour "_EmissionColor" adds that glow to the shape.
};

}  // namespace engine
