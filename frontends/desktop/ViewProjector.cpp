// Perspective projection from the view transform, as a pinhole camera looking along its forward axis.
#include "frontends/desktop/ViewProjector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace desktop {

using engine::Vec2;
using engine::Vec3;

// Maps world points to canvas points in two steps: ToView moves them into the eye's frame, then
// Project divides by depth. The constructor bounds the clip distances and field of view, then
// derives the focal length in canvas units: 90 degrees over a height of 720 gives 360.
ViewProjector::ViewProjector(Vec3 eye, engine::Quaternion rotation, float fieldOfView, float width,
                             float height, float nearClip, float farClip)
    : eye_(eye),
      inverse_(rotation.Normalized().Conjugate()),
      width_(width),
      height_(height),
      near_(std::max(0.001f, nearClip)),
      far_(std::max(nearClip + 0.01f, farClip)) {
  const float fov = std::clamp(fieldOfView, 5.0f, 170.0f) * engine::kDegToRad;
  focal_ = (height * 0.5f) / std::tan(fov * 0.5f);
}

Vec3 ViewProjector::ToView(Vec3 world) const {
  return inverse_ * (world - eye_);
}

Vec2 ViewProjector::Project(Vec3 view) const {
  // Depth is held above zero to avoid dividing by it.
  const float invZ = 1.0f / std::max(view.z, 1e-4f);
  // Y is subtracted because canvas y grows downward.
  return {width_ * 0.5f + view.x * focal_ * invZ, height_ * 0.5f - view.y * focal_ * invZ};
}

}  // namespace desktop
