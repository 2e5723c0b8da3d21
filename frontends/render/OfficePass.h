// The office in perspective: every shape and office figure lit per pixel by the lamp, the monitor's glow
// and the generator's lamp, softly shadowed by the lamp, fogged with distance; the monitor's screens show
// the feed's picture.
#pragma once

#include "frontends/render/Gpu.h"
#include "frontends/render/OfficeInstances.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/ShadowPass.h"
#include "frontends/render/StreamBuffer.h"
#include "frontends/render/UnitMesh.h"
#include "scenes/present/Frame.h"

namespace render {

class OfficePass {
 public:
  OfficePass();

  // Lays the frame's office out and brings the lamp's shadows up to date (before any target is bound).
  void Prepare(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality);
  // Whether the office laid out by Prepare has a monitor screen to show the feed on.
  bool HasScreens() const { return office_.Screens() > 0; }
  // Draws into the bound target, whose size is `width` x `height`; `feed` is the monitor's picture (0:
  // the screens show their own dark colour).
  void Draw(Gpu& gpu, const present::Frame& frame, int width, int height, GLuint feed);

  static constexpr int kMaxLights = 8;

 private:
  struct Uniforms {
    GLint viewProjection, eye, ambient, fogColor, fog, lightCount, lightPosition, lightColor, shadowLight,
        shadowClip, shadowTaps, feedOn;
  };
  void SetView(const ShaderProgram& program, const Uniforms& u, const present::Frame& frame, int width,
               int height) const;

  ShaderProgram lit_, screen_;
  Uniforms litUniforms_{}, screenUniforms_{};
  UnitMesh boxes_ = UnitMesh::Cube();
  UnitMesh quads_ = UnitMesh::Quad();
  UnitMesh screens_ = UnitMesh::Quad();
  StreamBuffer instances_;
  OfficeInstances office_;
  ShadowPass shadows_;
  bool shadowed_ = false;
  int shadowTaps_ = 1;
};

}  // namespace render
