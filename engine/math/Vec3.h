// A three-component float vector: positions, directions, Euler angles in degrees and scales.
#pragma once

#include <cmath>

namespace engine {

// Value arithmetic on three floats, with named unit axes and the dot and cross products that
// lengths and rotations build on. Length comes from Dot, and Normalized and Distance come from
// Length. Equality is exact, with no tolerance.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }

  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and order matters: Right by Up gives (0, 0, 1), which is
  // Forward, while Up by Right gives (0, 0, -1).
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Component-wise product, as scales combine.
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  float Length() const { return std::sqrt(Dot(*this, *this)); }
  // The result has length one or is exactly zero: at 1e-6 or shorter the direction is dropped
  // instead of dividing by a tiny number. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
  Vec3 Normalized() const {
    const float len = Length();
    return len > 1e-6f ? *this / len : Zero();
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  // Unclamped: t outside [0, 1] extrapolates.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

}  // namespace engine
