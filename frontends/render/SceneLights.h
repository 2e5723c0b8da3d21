// The frame's lights as every lit program reads them (the office's boxes, the figures' models): the
// first kMax of them packed for the uniforms, the ambient, and the lamp's shadow cube with the light it
// belongs to.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "scenes/present/Frame.h"

namespace render {

struct SceneLights {
  static constexpr int kMax = 8;  // more in a frame are left dark
  // The texture unit a shadow cube is read from.
  static constexpr int kShadowUnit = 2;

  std::array<float, kMax * 4> positions{};  // w: range
  std::array<float, kMax * 3> colors{};
  int count = 0;
  engine::Color ambient{};
  // The lamp's shadows: which light casts them (-1: none is drawn), the cube of depth seen from it, its
  // clip planes and the samples per pixel (0: no shadows).
  int shadowed = -1;
  GLuint shadowCube = 0;
  float shadowNear = 0.04f, shadowFar = 1.0f;
  int shadowTaps = 0;

  // The first lights of `all`; `shadowed` (one of them, or null) casts the shadows.
  static SceneLights Pack(const std::vector<present::Light>& all, const present::Light* shadowed,
                          engine::Color ambient);
};

}  // namespace render
