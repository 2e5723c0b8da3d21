// A vertex buffer refilled from the CPU when its contents change: the same bytes as last time are not
// sent again, so a still picture costs no uploads.
#pragma once

#include <cstddef>
#include <vector>

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"

namespace render {

class StreamBuffer {
 public:
  StreamBuffer() : buffer_(GlBuffer::Make()) {}

  // Binds the buffer to GL_ARRAY_BUFFER holding `bytes` of `data`; true when they had to be sent.
  bool Fill(Gpu& gpu, const void* data, std::size_t bytes);
  GLuint Name() const { return buffer_.Name(); }

 private:
  GlBuffer buffer_;
  std::vector<std::byte> sent_;
  std::size_t capacity_ = 0;
};

}  // namespace render
