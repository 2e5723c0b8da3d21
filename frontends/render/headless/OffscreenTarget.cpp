// RGBA8 colour and 24-bit depth renderbuffers; glReadPixels gives the bottom row first, so rows are
// turned over on the way out.
#include "frontends/render/headless/OffscreenTarget.h"

#include <algorithm>
#include <cstring>

namespace render {

// The constructor gives a framebuffer colour and depth storage of its own, both sized by width_
// and height_, and Read binds that framebuffer again to copy the colour into a Picture. Both leave
// it bound, so drawing elsewhere afterwards needs another bind.
OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(width),
      height_(height),
      framebuffer_(GlFramebuffer::Make()),
      color_(GlRenderbuffer::Make()),
      depth_(GlRenderbuffer::Make()) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glBindRenderbuffer(GL_RENDERBUFFER, color_.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Name());
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
}

Picture OffscreenTarget::Read() const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  // Four-byte pixels fill each row exactly at this alignment; a leftover 8 would pad the rows of
  // an odd width past the end of rgba.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> line(row);
  // With height_ 5 this swaps rows 0 and 4, then 1 and 3; row 2 is already in place.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* top = &rgba[static_cast<std::size_t>(y) * row];
    std::uint8_t* bottom = &rgba[static_cast<std::size_t>(height_ - 1 - y) * row];
    std::memcpy(line.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, line.data(), row);
  }
  return Picture(width_, height_, std::move(rgba));
}

}  // namespace render
