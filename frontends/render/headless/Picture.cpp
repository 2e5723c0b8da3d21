// Pixel reads clipped to the picture; PNG through libpng's simplified writer.
#include "frontends/render/headless/Picture.h"

#include <png.h>

#include <cstdlib>

namespace render {

// Brightness and Difference both average over pixels fetched through Pixel, which drops alpha and
// answers 0 outside the picture, so the part of a rectangle beyond the edge counts as black.
// SavePng hands the stored bytes, alpha included, straight to libpng.
std::uint32_t Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

double Picture::Brightness(int x, int y, int w, int h) const {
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

double Picture::Difference(const Picture& other) const {
  // Pictures of unequal size count as differing by the most a channel can.
  if (width_ != other.width_ || height_ != other.height_) return 255;
  return Difference(other, 0, 0, width_, height_);
}

// step must be at least 1, or the loops never advance.
double Picture::Difference(const Picture& other, int x, int y, int w, int h, int step) const {
  double sum = 0;
  int count = 0;
  for (int j = y; j < y + h; j += step)
    for (int i = x; i < x + w; i += step) {
      const std::uint32_t a = Pixel(i, j), b = other.Pixel(i, j);
      // Blue, green, then red; the casts to int let 10 - 20 give -10 instead of wrapping round.
      for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
      ++count;
    }
  return count ? sum / (3.0 * count) : 0;
}

bool Picture::SavePng(const std::string& path) const {
  if (rgba_.empty()) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  // A positive stride tells libpng that the first row in memory is the top one.
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba_.data(), width_ * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace render
