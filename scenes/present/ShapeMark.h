// Says what a shape of the office is where a renderer treats it apart from the rest (the monitor's
// screen, a door, the lit lamp shade, the generator); shapes without it are plain.
#pragma once

#include "engine/object/Component.h"
#include "scenes/present/Frame.h"

namespace present {

class ShapeMark : public engine::Component {
 public:
  ShapeMark() = default;
  explicit ShapeMark(ShapeRole shapeRole) : role(shapeRole) {}

  ShapeRole role = ShapeRole::Plain;
};

}  // namespace present
