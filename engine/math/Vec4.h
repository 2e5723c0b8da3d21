// A four-component float vector: shader parameters and rectangles packed as x, y, width, height.
#pragma once

namespace engine {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr bool operator==(const Vec4&) const = default;

  static constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vec4 Lerp(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
