// Small scalar helpers shared by transforms and tweens: clamping, interpolation and angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

// An angle in degrees brought into [0, 360).
inline float WrapDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

// The shortest signed difference from `from` to `to`, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  float d = WrapDegrees(to - from);
  return d > 180.0f ? d - 360.0f : d;
}

inline bool Approximately(float a, float b, float eps = 1e-5f) {
  return std::fabs(a - b) <= eps;
}

}  // namespace engine
