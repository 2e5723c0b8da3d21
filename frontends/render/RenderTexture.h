// A texture to draw into: its framebuffer, its colour texture and, when asked, a depth buffer. Made at
// one size and remade only when the size changes.
#pragma once

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"

namespace render {

class RenderTexture {
 public:
  // Makes (or keeps) the texture at `width` x `height`; linear filtering, clamped edges.
  void Resize(Gpu& gpu, int width, int height, bool depth);
  // Binds its framebuffer and sets the viewport to the whole texture.
  void Bind() const;

  bool Ready() const { return static_cast<bool>(framebuffer_); }
  GLuint Texture() const { return color_.Name(); }
  GLuint Framebuffer() const { return framebuffer_.Name(); }

 private:
  GlFramebuffer framebuffer_;
  GlTexture color_;
  GlRenderbuffer depth_;
  int width_ = 0, height_ = 0;
  bool hasDepth_ = false;
};

}  // namespace render
