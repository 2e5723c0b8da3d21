// The office in perspective: every shape and office figure lit per pixel by the lamp, the monitor's glow
// and the generator's lamp, softly shadowed by the lamp, fogged with distance; the monitor's screens show
// the feed's picture; then what shines over it all (the box figures' rims and eyes, the tap hints). A
// figure whose kind has a model is drawn from it (FigureModels), the others as boxes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "frontends/render/BloomPass.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/GlowPass.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/OfficeInstances.h"
#include "frontends/render/OfficeModel.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/SceneLights.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/ShadowPass.h"
#include "frontends/render/StreamBuffer.h"
#include "frontends/render/UnitMesh.h"
#include "frontends/render/ViewUniforms.h"
#include "scenes/present/Frame.h"

namespace render {

class OfficePass {
 public:
  // The office's model is read from `artFolder`; without it the office is drawn as boxes. The office
  // figures are drawn from `figures` where their kinds have models.
  OfficePass(std::string artFolder, FigureModels& figures);
  ~OfficePass();

  // Lays the frame's office out and brings the lamp's shadows up to date (before any target is bound).
  void Prepare(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality);
  // Readies the bloom of what shines in the office, for a room drawn `width` x `height` (after the
  // monitor's picture `feed` is drawn, before any target is bound).
  void PrepareGlow(Gpu& gpu, const present::Frame& frame, GLuint feed, int width, int height);
  // Whether the office laid out by Prepare has a monitor screen to show the feed on.
  bool HasScreens() const { return office_.Screens() > 0; }
  // Draws into the bound target, whose size is `width` x `height`; `feed` is the monitor's picture (0:
  // the screens show their own dark colour).
  void Draw(Gpu& gpu, const present::Frame& frame, int width, int height, GLuint feed);
  // Texture memory the office's model holds.
  std::size_t ModelTextureBytes() const { return model_.TextureBytes(); }

  static constexpr int kShadowVariants = 4;  // without shadows, and with 1, 4 or 8 shadow samples

 private:
  struct Uniforms {
    explicit Uniforms(const ShaderProgram& program);
    ViewUniforms view;
    GLint ambient, lightPosition, lightColor, shadowLight, shadowClip, feedOn;
  };
  // The lit program for a number of lights and of shadow samples, built the first time a frame needs it.
  struct Lit {
    Lit(int lights, int taps);
    ShaderProgram program;
    Uniforms uniforms;
  };
  Lit& LitFor(int lights, int taps);
  void DrawShapes(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection, GLuint feed);

  std::array<std::array<std::unique_ptr<Lit>, kShadowVariants>, SceneLights::kMax + 1> lit_;
  ShaderProgram screen_;
  Uniforms screenUniforms_;
  UnitMesh boxes_ = UnitMesh::Cube();    // every box, for the shadows; the shapes' alone, for the view
  UnitMesh figureBoxes_ = UnitMesh::Cube();  // the box figures' parts
  UnitMesh quads_ = UnitMesh::Quad();
  UnitMesh screens_ = UnitMesh::Quad();
  StreamBuffer instances_;
  OfficeInstances office_;
  ShadowPass shadows_;
  GlowPass glows_;
  int shadowTaps_ = 0;  // this frame's; 0 when it has no shadows
  OfficeModel model_;
  BloomPass bloom_;
  bool glowing_ = false;  // this frame has a bloom to add
  FigureModels& figures_;
  KindSet modelled_;  // this frame's kinds drawn from their models
};

}  // namespace render
