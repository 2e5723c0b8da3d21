// A two-component float vector: screen points, sizes and texture coordinates.
#pragma once

#include <cmath>

namespace engine {

// Plain value arithmetic on two floats: the binary operators return new vectors, and the compound
// forms assign the result of the binary ones. Length is the square root of the vector's dot
// product with itself, so (3, 4) gives 5. Equality compares components exactly, with no tolerance
// for rounding.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;

  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  float Length() const { return std::sqrt(Dot(*this, *this)); }
  // Unclamped: t outside [0, 1] extrapolates.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

}  // namespace engine
