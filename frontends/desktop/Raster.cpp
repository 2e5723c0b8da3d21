// Pixel drawing for the code-drawn art: fills, soft ellipses, gradients, vignettes and grain.
#include "frontends/desktop/Raster.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Draws into a buffer of packed 32-bit pixels, unpacking to floats in 0..1 where arithmetic is
// needed and clamping on the way back. FillRect, FillEllipse and Vignette pass their pixels to
// Blend, which ignores positions outside the buffer and mixes the colour over what is there, while
// Fill and VerticalGradient overwrite whole rows, alpha included. AddNoise changes the pixels
// already present, so shapes drawn after it carry no grain.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t Pack(Rgba c) {
  return static_cast<std::uint32_t>(ToByte(c.r)) | static_cast<std::uint32_t>(ToByte(c.g)) << 8 |
         static_cast<std::uint32_t>(ToByte(c.b)) << 16 | static_cast<std::uint32_t>(ToByte(c.a)) << 24;
}

Rgba Unpack(std::uint32_t p) {
  return {(p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, (p >> 24) / 255.0f};
}

}  // namespace

// Sizes below 1 become 1, so the buffer holds at least one pixel. It starts as transparent black.
Raster::Raster(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

Rgba Raster::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Raster::Fill(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), Pack(c));
}

void Raster::Blend(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
  std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  if (c.a >= 1) {
    p = Pack(c);
    return;
  }
  const Rgba d = Unpack(p);
  const float outA = c.a + d.a * (1 - c.a);
  // Stored colours are not premultiplied, so the weighted sum is divided by the resulting alpha.
  // White at 0.5 over black at 0.5 gives outA 0.75 and a channel of 0.5 / 0.75, about 0.67.
  auto mix = [&](float s, float t) { return outA > 0 ? (s * c.a + t * d.a * (1 - c.a)) / outA : 0.0f; };
  p = Pack({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

void Raster::FillRect(float x0, float y0, float x1, float y1, Rgba c) {
  // Bounds are widened to whole pixels with no partial coverage: x from 1.2 to 2.1 fills columns 1
  // and 2 at full strength.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)));
  const int iy1 = std::min(height_, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) Blend(x, y, c);
}

void Raster::FillEllipse(float cx, float cy, float rx, float ry, Rgba c, float soft) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = std::max(0, static_cast<int>(cx - rx - soft - 1));
  const int x1 = std::min(width_ - 1, static_cast<int>(cx + rx + soft + 1));
  const int y0 = std::max(0, static_cast<int>(cy - ry - soft - 1));
  const int y1 = std::min(height_ - 1, static_cast<int>(cy + ry + soft + 1));
  const float r = std::min(rx, ry);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * r;  // roughly pixels outside the edge
      // With soft = 2, coverage is 1 from one pixel inside the edge, 0.5 on it and 0 from one
      // pixel outside. The lower limit of 0.5 keeps a zero softness from dividing by zero.
      const float coverage = std::clamp(0.5f - d / std::max(soft, 0.5f), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, {c.r, c.g, c.b, c.a * coverage});
    }
  }
}

void Raster::VerticalGradient(Rgba top, Rgba bottom) {
  for (int y = 0; y < height_; ++y) {
    const float t = height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f;
    const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                 top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    const std::uint32_t p = Pack(c);
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, p);
  }
}

void Raster::Vignette(float strength, Rgba tint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float dx = (x + 0.5f) / width_ * 2 - 1, dy = (y + 0.5f) / height_ * 2 - 1;
      // The middle of a side reaches about 0.6, which is squared to 0.36 below; the corners reach
      // 1.2 and are clamped to 1.
      const float d = std::clamp((dx * dx + dy * dy) * 0.6f, 0.0f, 1.0f);
      Blend(x, y, {tint.r, tint.g, tint.b, d * d * strength});
    }
  }
}

void Raster::AddNoise(std::uint64_t seed, float amount, bool monochrome) {
  // Xorshift would stay at zero forever from a zero state, so the lowest bit is set. Seeds 4 and 5
  // therefore give the same noise.
  std::uint64_t s = seed | 1;
  auto next = [&] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<float>(s >> 40) / static_cast<float>(1 << 24) - 0.5f;
  };
  for (auto& p : pixels_) {
    Rgba c = Unpack(p);
    const float n = next() * amount;
    c.r += n;
    c.g += monochrome ? n : next() * amount;
    c.b += monochrome ? n : next() * amount;
    p = Pack(c);
  }
}

}  // namespace desktop
