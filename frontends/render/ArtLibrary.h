// The pictures of the widgets, each painted by the GPU into a texture of its own the first time it is
// shown and kept: no picture is uploaded, and none is painted twice. An enemy's picture takes its face
// from the enemy's model where there is one (FigureStills), between the painted back and what lies over it.
#pragma once

#include <memory>
#include <vector>

#include "frontends/render/Batch2D.h"
#include "frontends/render/FigureStills.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/RenderTexture.h"
#include "frontends/render/ShaderProgram.h"
#include "scenes/present/Art.h"

namespace render {

class ArtLibrary {
 public:
  // `stills` may be null: every face is painted then.
  ArtLibrary(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, FigureStills* stills);

  // The picture's texture (premultiplied, top row at t = 1); 0 for the kinds drawn without one. Paints
  // it on first use, which leaves another framebuffer bound.
  GLuint Texture(Gpu& gpu, const present::Art& art);
  // Paints the first of `arts` not painted yet, if any: whether it painted one.
  bool PaintOneOf(Gpu& gpu, const std::vector<present::Art>& arts);

 private:
  struct Entry {
    present::Art art;
    RenderTexture texture;
  };
  const Entry* Find(const present::Art& art) const;
  void Paint(Gpu& gpu, const present::Art& art, RenderTexture& into);

  Batch2D batch_, over_;
  FigureStills* stills_;
  RenderTexture scratch_;
  ShaderProgram grain_;
  GLint amount_, seed_, nightVision_;
  GlVertexArray empty_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace render
