// Each pixel from distances to a few shapes in unit coordinates (0..1 across the icon), edges smoothed
// over one pixel, so every size is the same picture.
#include "frontends/web/icon/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace web {
namespace {

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Distance to a rectangle with rounded corners (negative inside).
float Box(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  const float qx = std::abs(x - cx) - halfW + radius, qy = std::abs(y - cy) - halfH + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}

const Rgb kRoom{0.02f, 0.024f, 0.04f}, kCase{0.1f, 0.105f, 0.12f}, kFeed{0.33f, 0.62f, 0.38f},
    kFigure{0.03f, 0.06f, 0.04f}, kEye{1.0f, 0.14f, 0.08f};

Rgb Pixel(float x, float y, float pixel) {
  const auto cover = [pixel](float distance) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); };
  // The dark office, a little lighter where the screen lights it.
  Rgb c = Mix(kRoom, {0.06f, 0.1f, 0.08f}, std::max(0.0f, 1.0f - std::hypot(x - 0.5f, y - 0.5f) * 1.6f));
  c = Mix(c, kCase, cover(Box(x, y, 0.5f, 0.5f, 0.4f, 0.31f, 0.06f)));
  // The feed: brighter at its middle, with scan lines.
  const float screen = cover(Box(x, y, 0.5f, 0.5f, 0.34f, 0.25f, 0.03f));
  const float lines = 0.85f + 0.15f * std::cos(y * 6.2832f * 40.0f);
  const float glow = (1.0f - 0.6f * std::hypot(x - 0.5f, (y - 0.5f) * 1.3f)) * lines;
  c = Mix(c, {kFeed.r * glow, kFeed.g * glow, kFeed.b * glow}, screen);
  // The figure: head and shoulders, cut off by the screen's edge.
  const float body = std::min(Circle(x, y, 0.5f, 0.46f, 0.085f), Box(x, y, 0.5f, 0.7f, 0.17f, 0.13f, 0.1f));
  c = Mix(c, kFigure, cover(body) * screen);
  // Its eyes, with a glow around them.
  for (const float ex : {0.468f, 0.532f}) {
    const float d = Circle(x, y, ex, 0.455f, 0.014f);
    c = Mix(c, kEye, std::max(cover(d), 0.5f * std::exp(-std::max(d, 0.0f) * 60.0f)) * screen);
  }
  return c;
}

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> IconPainter::Paint(int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const float pixel = 1.0f / static_cast<float>(size);
  std::uint8_t* out = pixels.data();
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const Rgb c = Pixel((static_cast<float>(column) + 0.5f) * pixel, (static_cast<float>(row) + 0.5f) * pixel, pixel);
      *out++ = Byte(c.r);
      *out++ = Byte(c.g);
      *out++ = Byte(c.b);
      *out++ = 255;
    }
  return pixels;
}

}  // namespace web
