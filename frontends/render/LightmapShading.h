// The program a baked model's static part is drawn with: each surface's base colour times the light its
// maps hold, each map weighted as its source stands in this frame (the lamp lit or not, the monitor's
// glow), plus the surface's own glow, fogged with distance; and the same model's screens, which show a
// picture of their own (the monitor's feed) instead of being lit.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>

#include "frontends/render/BakedModel.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/ViewUniforms.h"
#include "scenes/present/Frame.h"

namespace render {

class LightmapShading {
 public:
  LightmapShading();

  // How much of each baked source's light shines now (0: off, 1: as baked), by BakedLight.
  using Weights = std::array<float, kBakedLights>;

  // Draws the static nodes of `baked`, placed into the world by `placement`. Leaves depth testing on,
  // blending off and back faces culled (front faces counter-clockwise on screen).
  void DrawStatic(Gpu& gpu, const BakedModel& baked, const glm::mat4& placement, const Weights& weights,
                  const present::View& view, const glm::mat4& viewProjection);
  // Draws node `node` of `baked` at `placement` showing `picture` through its first UV set, unlit, times
  // `tint`: a screen. A `picture` of 0 shows the node's own base colour (a glow of its own colour).
  void DrawScreen(Gpu& gpu, const BakedModel& baked, int node, const glm::mat4& placement, GLuint picture,
                  const glm::vec3& tint, const present::View& view, const glm::mat4& viewProjection);

 private:
  struct Program {
    explicit Program(bool screen);
    ShaderProgram program;
    ViewUniforms view;
    GLint model, baseColor, emissive, weights, tint;
  };
  void Begin(const Program& p, const present::View& view, const glm::mat4& viewProjection) const;
  void SetMaterial(const Program& p, const BakedModel& baked, int material) const;

  Program lit_, screen_;
  GlTexture white_;
};

}  // namespace render
