// A view of 32-bit XRGB pixels in memory (an SDL surface's, usually) that the CPU passes draw into.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace desktop {

struct PixelBuffer {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // in pixels

  static PixelBuffer Of(SDL_Surface* surface) {
    if (!surface) return {};
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
  }
  bool Valid() const { return pixels && width > 0 && height > 0; }
  std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
};

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return 0xff000000u | (r << 16) | (g << 8) | b;
}

}  // namespace desktop
