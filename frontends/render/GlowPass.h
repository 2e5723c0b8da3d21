// What shines in the lit office (OfficeGlows): the tap hints' rings, drawn over the room's shapes, and
// the figures' rims and their eyes' glow, drawn after the figures; all into the office's own target,
// against its depth.
#pragma once

#include <glm/mat4x4.hpp>

#include "frontends/render/Gpu.h"
#include "frontends/render/KindSet.h"
#include "frontends/render/OfficeGlows.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/StreamBuffer.h"
#include "frontends/render/UnitMesh.h"
#include "frontends/render/ViewUniforms.h"
#include "scenes/present/Frame.h"

namespace render {

class GlowPass {
 public:
  GlowPass();

  // Lays the frame's glows out and sends them (before any target is bound); a still office sends
  // nothing, however its rings breathe.
  void Prepare(Gpu& gpu, const present::Frame& frame, const KindSet& modelled = {});
  // The rings, over whatever is drawn; their lines leave their own depth, so a figure drawn after them
  // hides a ring where it stands in front of the device, and one behind it does not hide its line. Both
  // draws leave the depth test on (less, written) and blending and culling off.
  void DrawRings(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection);
  // The rims and the eyes' glow, against the depth of the figures drawn.
  void DrawFigureGlows(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection);

 private:
  void Use(const present::Frame& frame, const glm::mat4& viewProjection, GLint shape) const;

  ShaderProgram program_;
  ViewUniforms view_;
  GLint shape_, breath_;
  UnitMesh rims_ = UnitMesh::Cube();
  UnitMesh eyes_ = UnitMesh::Quad();
  UnitMesh rings_ = UnitMesh::Quad();
  StreamBuffer instances_;
  OfficeGlows glows_;
};

}  // namespace render
