// The player's eye: the office is drawn in perspective from this object's world transform.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class ViewCamera : public Component {
 public:
  // The first active one is used; turning the view is moving its object.
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 40.0f;
  Color background{0.01f, 0.01f, 0.02f, 1.0f};
  // Light that reaches every lit surface, and the fog that swallows what is far away.
  Color ambient{0.08f, 0.08f, 0.11f, 1.0f};
  Color fogColor{0.01f, 0.01f, 0.02f, 1.0f};
  float fogStart = 2.0f;
  float fogEnd = 12.0f;
};

}  // namespace engine
