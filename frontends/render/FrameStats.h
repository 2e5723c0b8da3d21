// What drawing one frame cost the GPU's driver, as the benchmarks and tests read it.
#pragma once

#include <cstddef>

namespace render {

struct FrameStats {
  int drawCalls = 0;
  std::size_t bytesUploaded = 0;         // buffers and textures together
  std::size_t textureBytesUploaded = 0;  // the textures' share
  int artBaked = 0;                      // pictures drawn into their textures this frame (first use only)
  std::size_t modelTextureBytes = 0;     // texture memory held by the models read so far
};

}  // namespace render
