// Reads of the finished picture for checks, and PNG writing.
#include "frontends/desktop/SoftwareFrame.h"

#include <SDL_image.h>

#include <cstdlib>

namespace desktop {

// Renders a world through the frame renderer and then answers questions about the resulting
// surface. Render must come first for the reads to describe a picture; without a surface, Pixel
// gives 0 and SavePng gives false. Both measures read through Pixel, so parts of a rectangle
// outside the picture count as black.
void SoftwareFrame::Render(engine::World& world, const FrameOptions& options) {
  frame_.Render(world, options);
}

std::uint32_t SoftwareFrame::Pixel(int x, int y) const {
  if (!Surface() || x < 0 || y < 0 || x >= Surface()->w || y >= Surface()->h) return 0;
  // The pitch is in bytes and may exceed the width times four, so the row is found with byte
  // arithmetic before it is read as pixels.
  const auto* row =
      static_cast<const std::uint8_t*>(Surface()->pixels) + static_cast<std::ptrdiff_t>(y) * Surface()->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

double SoftwareFrame::Difference(const SoftwareFrame& other) const {
  // Frames that cannot be compared give 255, the largest possible difference.
  if (!Surface() || !other.Surface() || Surface()->w != other.Surface()->w ||
      Surface()->h != other.Surface()->h)
    return 255;
  return Difference(other, 0, 0, Surface()->w, Surface()->h);
}

// The step must be at least 1, or the loops would not advance. A step of 2 over 4 x 4 pixels reads
// 4 of them.
double SoftwareFrame::Difference(const SoftwareFrame& other, int x, int y, int w, int h, int step) const {
  double sum = 0;
  int count = 0;
  for (int j = y; j < y + h; j += step)
    for (int i = x; i < x + w; i += step) {
      const std::uint32_t a = Pixel(i, j), b = other.Pixel(i, j);
      for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
      ++count;
    }
  return count ? sum / (3.0 * count) : 0;
}

double SoftwareFrame::Brightness(int x, int y, int w, int h) const {
  double sum = 0;
  int count = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const std::uint32_t p = Pixel(i, j);
      sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
      ++count;
    }
  return count ? sum / (3.0 * count) : 0;
}

bool SoftwareFrame::SavePng(const std::string& path) const {
  return Surface() && IMG_SavePNG(Surface(), path.c_str()) == 0;
}

}  // namespace desktop
