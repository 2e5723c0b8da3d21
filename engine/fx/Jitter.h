// A jitter motion of its object (a shaking view), drawn by frontends while the component is enabled.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class Jitter : public Component {
 public:
  // How far the object shakes, in metres, and how many shakes a second.
  float amplitude = 0.02f;
  float frequency = 8.0f;
};

}  // namespace engine
