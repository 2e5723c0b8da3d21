// Says which light of the office a PointLight is: the lamp, the monitor's glow, the generator's indicator.
#pragma once

#include "engine/object/Component.h"
#include "scenes/present/Frame.h"

namespace present {

class LightMark : public engine::Component {
 public:
  LightMark() = default;
  explicit LightMark(LightKind lightKind) : kind(lightKind) {}

  LightKind kind = LightKind::Lamp;
};

}  // namespace present
