// Owns one OpenGL object name and deletes it with its owner, so no pass leaks a buffer or a texture.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace render {

// Ties an OpenGL name to one C++ owner, with the kind as a template argument so that a buffer
// cannot be passed where a texture is wanted. Make generates the name, moving hands it on and
// leaves 0 behind, and Reset or the destructor deletes it. Name 0 means nothing is owned. The
// context that made the name, or one sharing it, must be current when it is deleted.
enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

template <GlKind Kind>
class GlObject {
 public:
  GlObject() = default;
  ~GlObject() { Reset(); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // Without this check, moving an object onto itself would delete the name it is meant to keep.
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  static GlObject Make() {
    GlObject object;
    if constexpr (Kind == GlKind::Buffer) glGenBuffers(1, &object.name_);
    if constexpr (Kind == GlKind::VertexArray) glGenVertexArrays(1, &object.name_);
    if constexpr (Kind == GlKind::Texture) glGenTextures(1, &object.name_);
    if constexpr (Kind == GlKind::Framebuffer) glGenFramebuffers(1, &object.name_);
    if constexpr (Kind == GlKind::Renderbuffer) glGenRenderbuffers(1, &object.name_);
    return object;
  }

  GLuint Name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

  void Reset() {
    if (name_ == 0) return;
    if constexpr (Kind == GlKind::Buffer) glDeleteBuffers(1, &name_);
    if constexpr (Kind == GlKind::VertexArray) glDeleteVertexArrays(1, &name_);
    if constexpr (Kind == GlKind::Texture) glDeleteTextures(1, &name_);
    if constexpr (Kind == GlKind::Framebuffer) glDeleteFramebuffers(1, &name_);
    if constexpr (Kind == GlKind::Renderbuffer) glDeleteRenderbuffers(1, &name_);
    // Cleared so that a second Reset, or the destructor after it, does not delete a name OpenGL
    // may have given out again.
    name_ = 0;
  }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;

}  // namespace render
