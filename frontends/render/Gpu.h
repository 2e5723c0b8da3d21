// The GL calls that cost a frame something go through here and are counted: every draw, every upload.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "frontends/render/FrameStats.h"

namespace render {

class Gpu {
 public:
  void BeginFrame() { stats_ = {}; }
  const FrameStats& Stats() const { return stats_; }
  FrameStats& Stats() { return stats_; }

  void DrawArrays(GLenum mode, GLint first, GLsizei count);
  void DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances);
  void DrawElementsInstanced(GLenum mode, GLsizei count, GLsizei instances);  // GL_UNSIGNED_SHORT indices
  // Copies the read framebuffer's colour into a rectangle of the draw framebuffer, scaled and filtered;
  // counted as a draw.
  void BlitColor(int fromWidth, int fromHeight, int toX, int toY, int toWidth, int toHeight);
  // Replaces the whole store of the buffer bound to `target`.
  void BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage);
  void BufferSubData(GLenum target, std::size_t bytes, const void* data);
  // Defines level 0 of the bound 2D texture (or cube face); `data` may be null for a render target.
  void TexImage2D(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                  GLenum type, const void* data, std::size_t bytes);

 private:
  FrameStats stats_;
};

}  // namespace render
