// The full-screen effects over the finished picture, as one pass from the scene's texture to the
// target: the analog glitch (shifted bands, a rolling jump, the shake, the red channel drifting apart),
// the digital glitch's displaced blocks, the kill's shake and the fades of scene transitions.
#pragma once

#include <vector>

#include "frontends/render/Gpu.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/StreamBuffer.h"
#include "scenes/present/Frame.h"

namespace render {

class PostPass {
 public:
  PostPass();

  // Whether the effects change the picture at all (else the scene can be drawn straight to the target).
  static bool Needed(const present::Effects& effects);
  // Draws `scene` into the bound target over its viewport.
  void Draw(Gpu& gpu, GLuint scene, const present::Frame& frame, const RenderQuality& quality);

 private:
  struct Vertex {
    float x, y, u, v, r, g, b;  // clip position, where it reads the picture, channels kept
  };
  void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, float r,
               float g, float b);
  void AddBlocks(float intensity, std::uint64_t frame, bool reduceFlashing);

  ShaderProgram program_;
  GLint time_, frame_, jitter_, jump_, shake_, drift_, fade_, offset_, bands_;
  std::vector<Vertex> vertices_;
  StreamBuffer buffer_;
  GlVertexArray vao_;
};

}  // namespace render
