// GLSL ES 3.00 pieces that more than one shader uses: precision and the integer hash behind all noise.
#pragma once

#include <string_view>

namespace render::glsl {

inline constexpr std::string_view kPrecision = R"(
precision highp float;
precision highp int;
)";

// Noise from integer hashing: the same picture for the same inputs on every GPU, and no noise texture
// to upload. Random() is in [0, 1).
inline constexpr std::string_view kHash = R"(
uint Hash(uint x) {
  x ^= x >> 16; x *= 0x7feb352du;
  x ^= x >> 15; x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}
float Random(uint a, uint b, uint c) {
  return float(Hash(a ^ Hash(b ^ Hash(c)))) * (1.0 / 4294967296.0);
}
float Random(ivec2 cell, uint seed) {
  return Random(uint(cell.x), uint(cell.y), seed);
}
)";

// A camera's night vision: the brightness alone, in its green; a still of an enemy as a feed shows it
// takes the same grade as the feed.
inline constexpr std::string_view kNightVision = R"(
vec3 NightVision(vec3 c) {
  return vec3(0.55, 1.0, 0.62) * max(c.r, max(c.g, c.b));
}
)";

// One triangle over the whole target, from gl_VertexID alone (draw 3 vertices, no buffers): vUv runs
// 0..1 across the target.
inline constexpr std::string_view kFullScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace render::glsl
