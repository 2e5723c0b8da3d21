// The vertex stage every office shader shares: a unit mesh corner placed by its instance.
#pragma once

#include <string_view>

namespace render::glsl {

inline constexpr std::string_view kPlacement = R"(
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 iPosition;
layout(location = 3) in vec4 iRotation;
layout(location = 4) in vec3 iScale;
layout(location = 5) in vec3 iCenter;
layout(location = 6) in vec3 iSize;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
vec3 Rotate(vec4 q, vec3 v) {
  vec3 t = 2.0 * cross(q.xyz, v);
  return v + q.w * t + cross(q.xyz, t);
}
vec3 WorldPoint() {
  return iPosition + Rotate(iRotation, iScale * (iCenter + iSize * aCorner));
}
// Normals go through the inverse scale, so a squashed box still lights right; a zero scale is kept off.
vec3 WorldNormal() {
  vec3 s = iScale + vec3(equal(iScale, vec3(0.0))) * 1e-4;
  return normalize(Rotate(iRotation, aNormal / s));
}
int Flags() {
  return int(iEmission.a + 0.5);
}
)";

}  // namespace render::glsl
