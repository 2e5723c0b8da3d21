// The ray from the player's eye through a point of the canvas, and where it meets the office's tap boxes.
#pragma once

#include "engine/math/Vec3.h"
#include "scenes/present/Frame.h"

namespace present {

struct OfficeRay {
  engine::Vec3 origin;
  engine::Vec3 direction;  // unit length

  // Through canvas point (x, y) of `view` (1280 x 720, y grows downwards).
  static OfficeRay Through(const View& view, float x, float y);
  // The distance to the box, or < 0 when the ray misses it. A box is a little larger than its size.
  float DistanceTo(const TapBox& box) const;
  // The box of `frame` the ray meets first, within the view's far clip; null for none.
  const TapBox* Nearest(const Frame& frame) const;

  // The distance along a ray (origin, unit direction) to a box given in its own frame, or < 0 if missed.
  static float BoxDistance(engine::Vec3 origin, engine::Vec3 direction, engine::Vec3 boxCenter,
                           engine::Vec3 boxHalf);
};

}  // namespace present
