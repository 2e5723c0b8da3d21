// The GL calls that cost a frame something go through here and are counted: every draw, every upload.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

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
  // The bound element buffer's first `count` indices of `type`.
  void DrawElements(GLenum mode, GLsizei count, GLenum type);
  // Copies the read framebuffer's colour into a rectangle of the draw framebuffer, scaled and filtered;
  // counted as a draw.
  void BlitColor(int fromWidth, int fromHeight, int toX, int toY, int toWidth, int toHeight);
  // Replaces the whole store of the buffer bound to `target`.
  void BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage);
  void BufferSubData(GLenum target, std::size_t bytes, const void* data);
  // Defines level 0 of the bound 2D texture (or cube face); `data` may be null for a render target.
  void TexImage2D(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                  GLenum type, const void* data, std::size_t bytes);
  // Makes the rest of the bound 2D texture's levels from level 0.
  void GenerateMipmap();
  // Defines the bound renderbuffer's store.
  void RenderbufferStorage(GLenum internalFormat, GLsizei width, GLsizei height);

  // The bytes held by the textures and renderbuffers defined through here that still exist.
  std::size_t TextureMemory();

 private:
  // One texture level 0 (or cube face), or one renderbuffer, as it was last defined.
  struct Store {
    GLuint name;
    GLenum target;  // GL_RENDERBUFFER for a renderbuffer
    std::size_t bytes;
  };
  void Define(GLenum target, GLenum binding, std::size_t bytes);

  FrameStats stats_;
  std::vector<Store> stores_;
};

}  // namespace render
