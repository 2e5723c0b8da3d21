// One vertex format and one shader for every 2D shape: the mode of a vertex says how its pixels are
// coloured, and the output is premultiplied so pictures, text and fills all blend the same way.
#include "frontends/render/Batch2D.h"

#include <algorithm>
#include <cstddef>

#include "frontends/render/Glsl.h"

namespace render {
namespace {

// Shapes are queued on the CPU as triangles in canvas pixels, y down, and reach the GPU together.
// Begin must come first: it sets the canvas size and empties the queue. The shape calls then
// append vertices, while runs_ cuts the list wherever a different picture texture is needed. Flush
// uploads the list once and draws run by run in call order, so later shapes cover earlier ones;
// the queue stays until the next Begin.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMode;
uniform vec2 uCanvas;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
out float vAux;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode.x + 0.5);
  vAux = aMode.y;
  gl_Position = vec4(aPosition.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvas.y * 2.0, 0.0, 1.0);
}
)";

// Glyphs are cut at distance 0.5, with a width taken from fwidth so edges stay sharp at any text
// size. Pictures return early because their texels are already premultiplied. An ellipse has half
// coverage at radius 1: with a rim of 0.2 it is full at 0.9 and gone at 1.1. A vignette of
// strength 1 reaches 0.36 at the middle of a side and 1 in the corners.
constexpr std::string_view kFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
in float vAux;
uniform sampler2D uGlyphs;
uniform sampler2D uPicture;
uniform float uTime;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 c = vColor;
  if (vMode == 1) {
    float d = texture(uGlyphs, vUv).r;
    float w = max(fwidth(d), 1e-4) * 0.7;
    c.a *= smoothstep(0.5 - w, 0.5 + w, d);
  } else if (vMode == 2) {
    oColor = texture(uPicture, vUv) * vec4(c.rgb * c.a, c.a);
    return;
  } else if (vMode == 3) {
    float len = length(vUv);
    float soft = max(vAux, fwidth(len));
    c.a *= clamp(0.5 - (len - 1.0) / soft, 0.0, 1.0);
  } else if (vMode == 4) {
    float n = Random(ivec2(floor(vUv / vAux)), uint(floor(uTime * 30.0)));
    float band = Random(0u, uint(floor(vUv.y / vAux)), uint(floor(uTime * 30.0)) + 7u) * 0.16 - 0.08;
    c.rgb *= clamp(n + band, 0.0, 1.0);
  } else if (vMode == 5) {
    float d = clamp(dot(vUv, vUv) * 0.6, 0.0, 1.0);
    c.a *= d * d * vAux;
  }
  oColor = vec4(c.rgb * c.a, c.a);
}
)";

// Clamping keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Batch2DProgram::Batch2DProgram()
    : program_({glsl::kPrecision, kVertex}, {glsl::kPrecision, glsl::kHash, kFragment}) {
  canvas = program_.Uniform("uCanvas");
  time = program_.Uniform("uTime");
  // These units must match the ones Flush binds: glyphs on 0, the run's picture on 1.
  program_.BindSampler("uGlyphs", 0);
  program_.BindSampler("uPicture", 1);
}

Batch2D::Batch2D(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphTexture)
    : program_(program), glyphTexture_(glyphTexture), layout_(font), vao_(GlVertexArray::Make()) {
  // The vertex array remembers the buffer behind each attribute, so Flush only has to bind the
  // array.
  glBindVertexArray(vao_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  // Reads two floats from mode onward, so aux must directly follow mode in Vertex.
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, mode)));
  glBindVertexArray(0);
}

void Batch2D::Begin(float width, float height) {
  width_ = width;
  height_ = height;
  originX_ = originY_ = 0;
  vertices_.clear();
  runs_.clear();
}

// The origin is added here, so it moves positions but not texture coordinates.
void Batch2D::Push(float x, float y, float u, float v, engine::Color color, Mode mode, float aux) {
  vertices_.push_back({x + originX_, y + originY_, u, v, Byte(color.r), Byte(color.g), Byte(color.b),
                       Byte(color.a), static_cast<float>(mode), aux});
}

void Batch2D::UseTexture(GLuint texture) {
  if (runs_.empty() || runs_.back().texture != texture) {
    // Runs that need no picture can take any; only a new picture starts a new draw.
    if (!runs_.empty() && runs_.back().texture == 0) {
      // A rectangle followed by a picture therefore shares one draw, and shapes after the picture
      // join it too.
      runs_.back().texture = texture;
      return;
    }
    // The count stays 0 until Flush, when the start of the next run is known.
    runs_.push_back({static_cast<GLint>(vertices_.size()), 0, texture});
  }
}

void Batch2D::Quad(const present::Rect& r, float u0, float v0, float u1, float v1, engine::Color top,
                   engine::Color bottom, Mode mode, float aux) {
  if (runs_.empty()) runs_.push_back({0, 0, 0});
  const float x1 = r.x + r.w, y1 = r.y + r.h;
  // Two triangles share the diagonal from top left to bottom right; colouring by row gives the
  // vertical blend.
  Push(r.x, r.y, u0, v0, top, mode, aux);
  Push(x1, r.y, u1, v0, top, mode, aux);
  Push(x1, y1, u1, v1, bottom, mode, aux);
  Push(r.x, r.y, u0, v0, top, mode, aux);
  Push(x1, y1, u1, v1, bottom, mode, aux);
  Push(r.x, y1, u0, v1, bottom, mode, aux);
}

void Batch2D::Rect(const present::Rect& r, engine::Color color) {
  if (color.a <= 0.002f || r.w <= 0 || r.h <= 0) return;
  Quad(r, 0, 0, 0, 0, color, color, Mode::Solid, 0);
}

void Batch2D::Gradient(const present::Rect& r, engine::Color top, engine::Color bottom) {
  // One visible end is enough to draw, so a fade to nothing still works.
  if (std::max(top.a, bottom.a) <= 0.002f || r.w <= 0 || r.h <= 0) return;
  Quad(r, 0, 0, 0, 0, top, bottom, Mode::Solid, 0);
}

void Batch2D::Outline(const present::Rect& r, engine::Color color, float t) {
  Rect({r.x, r.y, r.w, t}, color);
  Rect({r.x, r.y + r.h - t, r.w, t}, color);
  // The sides fit between the top and bottom bars, so a translucent colour is not blended twice in
  // the corners. A 320 high frame with t = 16 gets sides 288 high.
  Rect({r.x, r.y + t, t, r.h - 2 * t}, color);
  Rect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void Batch2D::Polygon(std::span<const engine::Vec2> points, std::span<const engine::Color> colors) {
  if (points.size() < 3 || colors.empty()) return;
  if (runs_.empty()) runs_.push_back({0, 0, 0});
  // Points beyond the last colour reuse it, so a single colour fills the whole shape.
  const auto color = [&](std::size_t i) { return colors[std::min(i, colors.size() - 1)]; };
  // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This fills convex
  // outlines correctly.
  for (std::size_t k = 1; k + 1 < points.size(); ++k)
    for (std::size_t i : {std::size_t{0}, k, k + 1})
      Push(points[i].x, points[i].y, 0, 0, color(i), Mode::Solid, 0);
}

void Batch2D::Ellipse(float cx, float cy, float rx, float ry, engine::Color color, float soft) {
  if (rx <= 0 || ry <= 0 || color.a <= 0.002f) return;
  // With radii 40 and 20 and soft 2, edge is 0.1 and the quad grows to 88 by 44, leaving room for
  // the fade outside the radius.
  const float edge = soft / std::min(rx, ry);  // the soft rim in units of the radius
  const float reach = 1.0f + edge;
  Quad({cx - rx * reach, cy - ry * reach, 2 * rx * reach, 2 * ry * reach}, -reach, -reach, reach, reach,
       color, color, Mode::Ellipse, edge);
}

void Batch2D::Picture(const present::Rect& r, GLuint texture, engine::Color tint, float fill) {
  fill = std::min(fill, 1.0f);
  if (tint.a <= 0.002f || fill <= 0 || r.w <= 0 || r.h <= 0 || texture == 0) return;
  // Must precede Quad, so that the vertices fall into the run holding this texture.
  UseTexture(texture);
  // Pictures have their top row at v = 1, hence 1 down to 0. Width and u shrink together: a fill
  // of 0.25 shows the left quarter unstretched.
  Quad({r.x, r.y, r.w * fill, r.h}, 0, 1, fill, 0, tint, tint, Mode::Picture, 0);
}

void Batch2D::Static(const present::Rect& r, engine::Color tint, float cell) {
  if (tint.a <= 0.002f) return;
  // Texture coordinates are canvas pixels here, so cell is a size in pixels; its floor keeps the
  // shader from dividing by zero.
  Quad(r, r.x, r.y, r.x + r.w, r.y + r.h, tint, tint, Mode::Static, std::max(cell, 0.01f));
}

void Batch2D::Vignette(const present::Rect& r, float strength, engine::Color tint) {
  Quad(r, -1, -1, 1, 1, tint, tint, Mode::Vignette, strength);
}

void Batch2D::Text(std::string_view text, const present::Rect& box, engine::Color color, float size,
                   present::TextAlign align, bool wrap) {
  if (text.empty() || color.a <= 0.002f || size <= 0) return;
  // Glyph offsets and sizes are stored per unit of text size, so each is multiplied by size.
  for (const TextLayout::Placed& p : layout_.Place(text, box, size, align, wrap)) {
    const GlyphAtlas::Glyph& g = *p.glyph;
    Quad({p.x + g.left * size, p.y + g.top * size, g.width * size, g.height * size}, g.u0, g.v0, g.u1, g.v1,
         color, color, Mode::Glyph, 0);
  }
}

void Batch2D::Flush(Gpu& gpu, float time) {
  if (vertices_.empty()) return;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // A run ends where the next starts: starts 0 and 12 with 30 vertices give counts 12 and 18.
    const GLint end = i + 1 < runs_.size() ? runs_[i + 1].first : static_cast<GLint>(vertices_.size());
    runs_[i].count = end - runs_[i].first;
  }
  buffer_.Fill(gpu, vertices_.data(), vertices_.size() * sizeof(Vertex));
  program_.Program().Use();
  glUniform2f(program_.canvas, width_, height_);
  glUniform1f(program_.time, time);
  glBindVertexArray(vao_.Name());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shader has already multiplied colour by alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  for (const Run& run : runs_) {
    // A run without a picture still gives the sampler a texture (WebGL warns about an empty unit).
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : glyphTexture_);
    gpu.DrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

}  // namespace render
