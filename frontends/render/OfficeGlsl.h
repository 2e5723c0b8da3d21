// The stages every office shader shares: a unit mesh corner placed by its instance, what the vertex
// stage hands on, the fog, and the lamp's shadows.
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

// What the office's vertex stage hands on to its fragment stages.
inline constexpr std::string_view kOfficeFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec2 vUv;
flat in int vFlags;
)";

// The eye and the fog every lit fragment stage shares (the office's and the models').
inline constexpr std::string_view kFog = R"(
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
float FogAmount(vec3 p) {
  return clamp((distance(p, uEye) - uFog.x) / max(0.01, uFog.y - uFog.x), 0.0, 1.0);
}
)";

// The lamp's soft shadows, where SHADOW_TAPS (the samples per pixel, 0: none) is defined: Visibility()
// of a point with its normal, from 0 (in shadow) to 1, seen from the bulb of light uShadowLight.
inline constexpr std::string_view kShadow = R"(
#if SHADOW_TAPS > 0
uniform int uShadowLight;  // the light the shadow cube belongs to
uniform vec2 uShadowClip;
uniform highp samplerCubeShadow uShadow;

// Points on a disc round the pixel, in the surface's own plane.
const vec2 kTaps[8] = vec2[8](vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1), vec2(0.7, 0.7), vec2(-0.7, -0.7),
                              vec2(-0.7, 0.7), vec2(0.7, -0.7));

// The cube's depth of a point at offset d from the bulb: the projection of the face it falls on.
float CubeDepth(vec3 d) {
  float m = max(abs(d.x), max(abs(d.y), abs(d.z)));
  float n = uShadowClip.x, f = uShadowClip.y;
  return ((f + n) / (f - n) - 2.0 * f * n / ((f - n) * m)) * 0.5 + 0.5;
}

float Lit(vec3 d) {
  return texture(uShadow, vec4(d, CubeDepth(d)));
}

float Visibility(vec3 p, vec3 n, vec3 bulb) {
  vec3 d = p + n * 0.02 - bulb;
#if SHADOW_TAPS == 1
  return Lit(d);
#else
  // Each tap is a point of the lit surface itself, compared at its own depth, so a surface never
  // shadows itself however it faces the lamp. They spread with distance: shadows soften away from
  // what casts them, as a lamp's do.
  vec3 side = normalize(cross(n, abs(n.y) < 0.9 ? vec3(0, 1, 0) : vec3(1, 0, 0)));
  vec3 up = cross(n, side);
  float spread = 0.008 + 0.012 * length(d);
  float lit = 0.0;
  for (int i = 0; i < SHADOW_TAPS; ++i) lit += Lit(d + (side * kTaps[i].x + up * kTaps[i].y) * spread);
  return lit / float(SHADOW_TAPS);
#endif
}
#endif
)";

}  // namespace render::glsl
