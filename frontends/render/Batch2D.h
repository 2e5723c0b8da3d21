// The 2D drawing of a pass, batched: rectangles, gradients, polygons, soft ellipses, pictures, noise and
// text in canvas units (y down), kept in order and drawn with one call per run of the same picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/StreamBuffer.h"
#include "frontends/render/TextLayout.h"
#include "scenes/present/Frame.h"

namespace render {

// The one shader every 2D batch draws with; made once per renderer.
class Batch2DProgram {
 public:
  Batch2DProgram();
  const ShaderProgram& Program() const { return program_; }
  GLint canvas, time;

 private:
  ShaderProgram program_;
};

class Batch2D {
 public:
  Batch2D(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphTexture);

  // Starts a new picture over a canvas `width` x `height` units.
  void Begin(float width, float height);
  // Moves everything drawn after it by (x, y) units: a picture laid inside another.
  void SetOrigin(float x, float y) {
    originX_ = x;
    originY_ = y;
  }
  bool Empty() const { return vertices_.empty(); }

  void Rect(const present::Rect& r, engine::Color color);
  void Gradient(const present::Rect& r, engine::Color top, engine::Color bottom);
  void Outline(const present::Rect& r, engine::Color color, float thickness);
  // A convex polygon, its colours per corner (the last one repeats for the rest).
  void Polygon(std::span<const engine::Vec2> points, std::span<const engine::Color> colors);
  // `soft` units of edge fade, as a brush with a soft rim paints; 0 is a clean edge.
  void Ellipse(float cx, float cy, float rx, float ry, engine::Color color, float soft = 0);
  // A picture made by this renderer (premultiplied, top row at t = 1), tinted; `fill` of it from the left.
  void Picture(const present::Rect& r, GLuint texture, engine::Color tint, float fill = 1);
  // Moving grey noise in cells of `cell` units, tinted.
  void Static(const present::Rect& r, engine::Color tint, float cell);
  // Darkens towards the edges of `r` by `strength`, as the CPU art's vignette did.
  void Vignette(const present::Rect& r, float strength, engine::Color tint);
  void Text(std::string_view text, const present::Rect& box, engine::Color color, float size,
            present::TextAlign align, bool wrap = true);

  // Draws everything into the bound framebuffer over its whole viewport; `time` moves the noise.
  void Flush(Gpu& gpu, float time);

 private:
  enum class Mode : std::uint8_t { Solid, Glyph, Picture, Ellipse, Static, Vignette };
  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    float mode, aux;
  };
  struct Run {
    GLint first;
    GLsizei count;
    GLuint texture;
  };
  void Push(float x, float y, float u, float v, engine::Color color, Mode mode, float aux);
  void Quad(const present::Rect& r, float u0, float v0, float u1, float v1, engine::Color top,
            engine::Color bottom, Mode mode, float aux);
  void UseTexture(GLuint texture);

  const Batch2DProgram& program_;
  GLuint glyphTexture_;
  TextLayout layout_;
  float width_ = 1, height_ = 1;
  float originX_ = 0, originY_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  StreamBuffer buffer_;
  GlVertexArray vao_;
};

}  // namespace render
