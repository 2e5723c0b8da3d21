// A light that brightens the shapes near it. On while its object is active.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class PointLight : public Component {
 public:
  Color color{1.0f, 0.85f, 0.6f, 1.0f};
  float intensity = 1.5f;
  float range = 5.0f;  // metres; the light fades to nothing at this distance
  // A Material with "_EmissionColor" on the same object colours the light instead: a glowing thing
  // shines in the colour it glows (times `intensity`).
};

}  // namespace engine
