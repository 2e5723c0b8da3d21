// Counting wrappers: one line of bookkeeping beside each call.
#include "frontends/render/Gpu.h"

#include <algorithm>

namespace render {
namespace {

// An estimate for the memory count, not for uploads: a 1920 x 1080 target in RGBA16F counts as
// 16,588,800 bytes.
std::size_t BytesPerPixel(GLenum internalFormat) {
  switch (internalFormat) {
    case GL_R8:
      return 1;
    case GL_RG8:
      return 2;
    case GL_RGBA16F:
      return 8;
    default:  // RGBA8, SRGB8_ALPHA8, RGB8 (padded), DEPTH_COMPONENT24 (padded)
      return 4;
  }
}

// A cube map is defined through its six face targets but bound under one name, so whatever is
// neither 2D nor a renderbuffer asks for the cube's binding.
GLenum BindingOf(GLenum target) {
  if (target == GL_TEXTURE_2D) return GL_TEXTURE_BINDING_2D;
  if (target == GL_RENDERBUFFER) return GL_RENDERBUFFER_BINDING;
  return GL_TEXTURE_BINDING_CUBE_MAP;
}

}  // namespace

// An empty draw returns before the GL call, so it is not counted either; the other draws do the
// same.
void Gpu::DrawArrays(GLenum mode, GLint first, GLsizei count) {
  if (count <= 0) return;
  glDrawArrays(mode, first, count);
  ++stats_.drawCalls;
}

void Gpu::DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
  if (count <= 0 || instances <= 0) return;
  glDrawArraysInstanced(mode, first, count, instances);
  ++stats_.drawCalls;
}

// The indices are 16-bit and start at offset 0 of the bound element buffer, which is what the null
// pointer means here.
void Gpu::DrawElementsInstanced(GLenum mode, GLsizei count, GLsizei instances) {
  if (count <= 0 || instances <= 0) return;
  glDrawElementsInstanced(mode, count, GL_UNSIGNED_SHORT, nullptr, instances);
  ++stats_.drawCalls;
}

void Gpu::DrawElements(GLenum mode, GLsizei count, GLenum type) {
  if (count <= 0) return;
  glDrawElements(mode, count, type, nullptr);
  ++stats_.drawCalls;
}

// Copies between the framebuffers the caller has bound for reading and drawing, scaling linearly,
// and counts as a draw call.
void Gpu::BlitColor(int fromWidth, int fromHeight, int toX, int toY, int toWidth, int toHeight) {
  glBlitFramebuffer(0, 0, fromWidth, fromHeight, toX, toY, toX + toWidth, toY + toHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  ++stats_.drawCalls;
}

void Gpu::BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
  // Null data only reserves storage, so nothing was sent.
  if (data) stats_.bytesUploaded += bytes;
}

// Writes from the buffer's start, so the storage made earlier must hold at least this many bytes.
void Gpu::BufferSubData(GLenum target, std::size_t bytes, const void* data) {
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  stats_.bytesUploaded += bytes;
}

void Gpu::TexImage2D(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* data, std::size_t bytes) {
  glTexImage2D(target, 0, internalFormat, width, height, 0, format, type, data);
  // Recorded even without data, since a render target takes memory though nothing is uploaded. The
  // texture must already be bound, as Define asks GL for its name.
  Define(target, BindingOf(target),
         BytesPerPixel(static_cast<GLenum>(internalFormat)) * static_cast<std::size_t>(width) *
             static_cast<std::size_t>(height));
  if (!data) return;
  stats_.bytesUploaded += bytes;
  stats_.textureBytesUploaded += bytes;
}

void Gpu::GenerateMipmap() {
  glGenerateMipmap(GL_TEXTURE_2D);
  // The smaller levels take a third of the first one again.
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  // Needs the record TexImage2D made: a 1024 x 1024 RGBA8 texture goes from 4,194,304 to 5,592,405
  // bytes.
  for (Store& store : stores_)
    if (store.name == static_cast<GLuint>(name) && store.target == GL_TEXTURE_2D) store.bytes += store.bytes / 3;
}

void Gpu::RenderbufferStorage(GLenum internalFormat, GLsizei width, GLsizei height) {
  glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, width, height);
  Define(GL_RENDERBUFFER, GL_RENDERBUFFER_BINDING,
         BytesPerPixel(internalFormat) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// Records are keyed by name and target together, because a texture and a renderbuffer can share a
// number and each cube face adds its own bytes. Defining the same one again, as on a resize,
// replaces its size rather than adding to it.
void Gpu::Define(GLenum target, GLenum binding, std::size_t bytes) {
  GLint bound = 0;
  glGetIntegerv(binding, &bound);
  const auto name = static_cast<GLuint>(bound);
  const auto same = [&](const Store& s) { return s.name == name && s.target == target; };
  if (auto at = std::find_if(stores_.begin(), stores_.end(), same); at != stores_.end())
    at->bytes = bytes;
  else
    stores_.push_back({name, target, bytes});
}

// Deletions are not reported here, so dead records are dropped only when the total is asked for;
// this calls GL and needs the context current.
std::size_t Gpu::TextureMemory() {
  // A name deleted since is no longer a texture or a renderbuffer; one made again under an old name is
  // defined again, which replaces its record.
  std::erase_if(stores_, [](const Store& s) {
    return s.target == GL_RENDERBUFFER ? !glIsRenderbuffer(s.name) : !glIsTexture(s.name);
  });
  std::size_t bytes = 0;
  for (const Store& s : stores_) bytes += s.bytes;
  return bytes;
}

}  // namespace render
