// Counting wrappers: one line of bookkeeping beside each call.
#include "frontends/render/Gpu.h"

namespace render {

void Gpu::DrawArrays(GLenum mode, GLint first, GLsizei count) {
  // An empty draw is skipped before it reaches GL, so drawCalls counts only draws that were
  // issued.
  if (count <= 0) return;
  glDrawArrays(mode, first, count);
  ++stats_.drawCalls;
}

void Gpu::DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
  if (count <= 0 || instances <= 0) return;
  glDrawArraysInstanced(mode, first, count, instances);
  ++stats_.drawCalls;
}

void Gpu::DrawElementsInstanced(GLenum mode, GLsizei count, GLsizei instances) {
  if (count <= 0 || instances <= 0) return;
  // The null pointer is a byte offset into the bound element buffer: indices are read from its
  // start.
  glDrawElementsInstanced(mode, count, GL_UNSIGNED_SHORT, nullptr, instances);
  ++stats_.drawCalls;
}

void Gpu::BlitColor(int fromWidth, int fromHeight, int toX, int toY, int toWidth, int toHeight) {
  // GL takes opposite corners, not sizes: toX = 100 with toWidth = 640 ends at 740.
  glBlitFramebuffer(0, 0, fromWidth, fromHeight, toX, toY, toX + toWidth, toY + toHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  ++stats_.drawCalls;
}

void Gpu::BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
  // Null data only reserves storage, so no upload is counted.
  if (data) stats_.bytesUploaded += bytes;
}

void Gpu::BufferSubData(GLenum target, std::size_t bytes, const void* data) {
  // Writes from offset 0; the buffer's store must already hold at least this many bytes.
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  stats_.bytesUploaded += bytes;
}

void Gpu::TexImage2D(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* data, std::size_t bytes) {
  glTexImage2D(target, 0, internalFormat, width, height, 0, format, type, data);
  if (!data) return;
  stats_.bytesUploaded += bytes;
  // Texture bytes are counted in the total as well, so this figure is a part of bytesUploaded, not
  // an addition to it.
  stats_.textureBytesUploaded += bytes;
}

}  // namespace render
