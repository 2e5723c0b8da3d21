// Ray casting against the frame's tap boxes in each box's own frame (slab test), nearest hit first.
#include "scenes/present/OfficeRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"

namespace present {

using engine::Vec3;

// The focal length is in canvas pixels, so dividing by it turns pixels into slopes. With a 90
// degree view on the 720 high canvas it is 360, and the point (640, 0) gives (0, 1, 1): 45 degrees
// up.
OfficeRay OfficeRay::Through(const View& view, float x, float y) {
  // The clamp keeps the tangent away from zero and from its jump at 90 degrees.
  const float fov = std::clamp(view.fieldOfView, 5.0f, 170.0f) * engine::kDegToRad;
  const float focal = (kCanvasHeight * 0.5f) / std::tan(fov * 0.5f);
  const Vec3 local{(x - kCanvasWidth * 0.5f) / focal, (kCanvasHeight * 0.5f - y) / focal, 1.0f};
  return {view.eye, (view.rotation.Normalized() * local).Normalized()};
}

float OfficeRay::BoxDistance(Vec3 origin, Vec3 direction, Vec3 c, Vec3 half) {
  // Starting at 0 makes a ray that begins inside the box return 0, and a box wholly behind it a
  // miss.
  float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
  const float o[3] = {origin.x - c.x, origin.y - c.y, origin.z - c.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces: dividing would blow up, so the ray misses if it starts
    // outside them and is otherwise unlimited on this axis.
    if (std::fabs(d[axis]) < 1e-8f) {
      if (std::fabs(o[axis]) > h[axis]) return -1.0f;
      continue;
    }
    float t0 = (-h[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
    // A negative direction meets the far face first. From -5 along +1 with half size 1, the pair
    // is 4 and 6.
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return -1.0f;
  }
  return tMin;
}

float OfficeRay::DistanceTo(const TapBox& box) const {
  // Into the box's own frame, where it is axis-aligned; the scale kept out of the ray's length.
  const engine::Quaternion inverse = box.placement.rotation.Conjugate();
  const Vec3 scale = box.placement.scale;
  const Vec3 half = Vec3::Scale(box.size, scale) * 0.5f;
  const Vec3 center = Vec3::Scale(box.center, scale);
  // Gives flat boxes some thickness; the absolute values below keep a mirrored scale from turning
  // the half size negative.
  constexpr float kMargin = 0.01f;
  return BoxDistance(inverse * (origin - box.placement.position), inverse * direction, center,
                     {std::fabs(half.x) + kMargin, std::fabs(half.y) + kMargin, std::fabs(half.z) + kMargin});
}

const TapBox* OfficeRay::Nearest(const Frame& frame) const {
  const TapBox* best = nullptr;
  // Only a strictly smaller distance replaces the best, so the earlier box wins a tie.
  float bestDistance = frame.view.farClip;
  for (const TapBox& box : frame.taps) {
    const float distance = DistanceTo(box);
    if (distance >= 0 && distance < bestDistance) {
      bestDistance = distance;
      best = &box;
    }
  }
  return best;
}

}  // namespace present
