// An RGBA8 colour texture, optionally with a 24-bit depth buffer, behind one framebuffer.
#include "frontends/render/RenderTexture.h"

namespace render {

// A change of the depth flag alone remakes everything, as a change of size does. The early return
// binds nothing while a remake leaves the new framebuffer bound, so callers follow with Bind; a
// name taken from Texture() before a remake no longer belongs to this target.
void RenderTexture::Resize(Gpu& gpu, int width, int height, bool depth) {
  if (Ready() && width == width_ && height == height_ && depth == hasDepth_) return;
  width_ = width;
  height_ = height;
  hasDepth_ = depth;
  color_ = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, color_.Name());
  gpu.TexImage2D(GL_TEXTURE_2D, GL_RGBA8, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr, 0);
  // GL's default minifying filter reads mip levels, and none are made here: without this the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  framebuffer_ = GlFramebuffer::Make();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Name(), 0);
  // Dropped first, so a target remade without depth keeps no old depth buffer.
  depth_.Reset();
  if (depth) {
    depth_ = GlRenderbuffer::Make();
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
    gpu.RenderbufferStorage(GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
  }
}

void RenderTexture::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, width_, height_);
}

}  // namespace render
