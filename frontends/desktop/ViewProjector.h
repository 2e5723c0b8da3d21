// The perspective of the player's eye: world points into view space and onto the screen.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace desktop {

class ViewProjector {
 public:
  // `width` x `height` is the picture in pixels; the vertical field of view is in degrees.
  ViewProjector(engine::Vec3 eye, engine::Quaternion rotation, float fieldOfView, float width, float height,
                float nearClip, float farClip);

  // View space: x right, y up, z forward (the eye looks along +z).
  engine::Vec3 ToView(engine::Vec3 world) const;
  // A point of view space with z > 0 onto the picture (y grows downwards).
  engine::Vec2 Project(engine::Vec3 view) const;

  engine::Vec3 Eye() const { return eye_; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  // Half the picture's extent at a distance of one, per axis: the frustum's side planes.
  float TanHalfX() const { return width_ * 0.5f / focal_; }
  float TanHalfY() const { return height_ * 0.5f / focal_; }

 private:
  engine::Vec3 eye_;
  engine::Quaternion inverse_;
  float focal_;
  float width_, height_;
  float near_, far_;
};

}  // namespace desktop
