// The lamp's shadows: a cube of depth seen from its bulb, redrawn only when the office or the lamp moved,
// and sampled softly by the office pass.
#pragma once

#include "engine/math/Vec3.h"
#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/OfficeInstances.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/UnitMesh.h"

namespace render {

class ShadowPass {
 public:
  ShadowPass();

  // Brings the cube up to date for this frame; false when there are no shadows to sample.
  bool Update(Gpu& gpu, const OfficeInstances& office, const UnitMesh& boxes, const UnitMesh& quads,
              const RenderQuality& quality, bool officeChanged);

  GLuint Texture() const { return cube_.Name(); }
  float Far() const { return far_; }

  static constexpr float kNear = 0.04f;

 private:
  void Resize(Gpu& gpu, int size);

  ShaderProgram depth_;
  GLint viewProjection_;
  GlTexture cube_;
  GlFramebuffer framebuffer_;
  int size_ = 0;
  engine::Vec3 light_{};
  float far_ = 1;
  bool valid_ = false;
};

}  // namespace render
