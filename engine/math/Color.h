// An RGBA colour with float channels in [0, 1] (HDR emission colours may go above 1).
#pragma once

#include <algorithm>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // t is clamped to [0, 1], so a fade never overshoots its colours.
  static constexpr Color Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
  }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

}  // namespace engine
