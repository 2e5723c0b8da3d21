// The full-screen digital glitch: one intensity, 0 (none) to 1, drawn by frontends while enabled.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class DigitalGlitch : public Component {
 public:
  float intensity = 0.0f;
};

}  // namespace engine
