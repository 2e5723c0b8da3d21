// A unit quaternion rotation, with Euler angles in degrees applied Z, then X, then Y (roll, pitch, yaw).
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vec3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // Hamilton product: (a * b) rotates by b first, then by a.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr bool operator==(const Quaternion&) const = default;

  // Rotates a vector.
  constexpr Vec3 operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
  }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }
  // For unit quaternions the inverse is the conjugate; others are normalised first.
  Quaternion Inverse() const {
    const float n = Dot(*this, *this);
    if (n <= 1e-12f) return Identity();
    const float inv = 1.0f / n;
    return {-x * inv, -y * inv, -z * inv, w * inv};
  }
  Quaternion Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n <= 1e-6f) return Identity();
    return {x / n, y / n, z / n, w / n};
  }

  static Quaternion AngleAxis(float degrees, Vec3 axis);
  static Quaternion FromEuler(Vec3 degrees);
  // Euler angles in degrees, each in [0, 360), that FromEuler turns back into this rotation.
  Vec3 ToEuler() const;
  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // The angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
};

inline Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = axis.Normalized();
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

inline Quaternion Quaternion::FromEuler(Vec3 degrees) {
  const Quaternion qx = AngleAxis(degrees.x, Vec3::Right());
  const Quaternion qy = AngleAxis(degrees.y, Vec3::Up());
  const Quaternion qz = AngleAxis(degrees.z, Vec3::Forward());
  return qy * qx * qz;
}

inline Vec3 Quaternion::ToEuler() const {
  const Quaternion q = Normalized();
  // Rotation matrix entries of q that the Y * X * Z order exposes.
  const float r12 = 2 * (q.y * q.z - q.w * q.x);
  const float r10 = 2 * (q.x * q.y + q.w * q.z);
  const float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float r02 = 2 * (q.x * q.z + q.w * q.y);
  const float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float ex, ey, ez;
  if (std::fabs(r12) < 0.99999f) {
    ex = std::asin(-r12);
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {  // looking straight up or down: roll and yaw share one axis, put it all in yaw
    const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float r20 = 2 * (q.x * q.z - q.w * q.y);
    ex = r12 < 0 ? kPi / 2 : -kPi / 2;
    ey = std::atan2(-r20, r00);
    ez = 0;
  }
  return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

inline Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {  // take the shorter way round
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa, wb;
  if (cosTheta > 0.9995f) {  // nearly equal: linear blend avoids dividing by a tiny sine
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(cosTheta);
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

inline float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  return 2.0f * std::acos(d > 1.0f ? 1.0f : d) * kRadToDeg;
}

}  // namespace engine
