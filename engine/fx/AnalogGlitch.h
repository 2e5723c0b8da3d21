// The full-screen analog glitch: four strengths, each 0 to 1, drawn by frontends while enabled.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class AnalogGlitch : public Component {
 public:
  float scanLineJitter = 0.0f;
  float verticalJump = 0.0f;
  float horizontalShake = 0.0f;
  float colorDrift = 0.0f;
};

}  // namespace engine
