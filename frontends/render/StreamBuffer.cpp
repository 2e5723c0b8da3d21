// Compares with the copy of what was sent last; grows the store by half again when it runs out.
#include "frontends/render/StreamBuffer.h"

#include <cstring>

namespace render {

bool StreamBuffer::Fill(Gpu& gpu, const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
  if (bytes == sent_.size() && (bytes == 0 || std::memcmp(sent_.data(), data, bytes) == 0)) return false;
  if (bytes > capacity_) {
    capacity_ = bytes + bytes / 2;
    gpu.BufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) gpu.BufferSubData(GL_ARRAY_BUFFER, bytes, data);
  const auto* first = static_cast<const std::byte*>(data);
  sent_.assign(first, first + bytes);
  return true;
}

}  // namespace render
