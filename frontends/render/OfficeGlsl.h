// The stages every office shader shares: a unit mesh corner placed by its instance, what the vertex
// stage hands on, and the fog.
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

// The vertex stage of the office's programs. With LIFTED defined, each corner is drawn towards the eye by
// its instance's emission.x metres, along its own ray: the shape keeps its place on screen and only comes
// nearer in depth (a glow stands clear of the face it is on).
inline constexpr std::string_view kOfficeVertex = R"(
uniform mat4 uViewProjection;
#ifdef LIFTED
uniform vec3 uEye;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec2 vUv;
flat out int vFlags;
void main() {
  vWorld = WorldPoint();
#ifdef LIFTED
  vWorld += normalize(uEye - vWorld) * iEmission.x;
#endif
  vNormal = WorldNormal();
  vColor = iColor;
  vEmission = iEmission.rgb;
  vFlags = Flags();
  vUv = aCorner.xy + 0.5;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// What the vertex stage hands on, and the fog and view every office fragment stage shares.
inline constexpr std::string_view kOfficeFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec2 vUv;
flat in int vFlags;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
float FogAmount(vec3 p) {
  return clamp((distance(p, uEye) - uFog.x) / max(0.01, uFog.y - uFog.x), 0.0, 1.0);
}
)";

}  // namespace render::glsl
