// A light that brightens the shapes near it: the office lamp. On while its object is active.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class PointLight : public Component {
 public:
  // The lamp's onActivate/onDeactivate lists switch the light's object on and off.
  Color color{1.0f, 0.85f, 0.6f, 1.0f};
  float intensity = 1.5f;
  float range = 5.0f;  // metres; the light fades to nothing at this distance
};

}  // namespace engine
