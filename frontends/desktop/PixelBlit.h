// Rectangles and pictures copied or blended straight into a pixel buffer, faster than SDL's software
// renderer does them (its scaled and blended blits cost several milliseconds for a full screen).
#pragma once

#include <cstdint>
#include <vector>

#include "frontends/desktop/PixelBuffer.h"
#include "frontends/desktop/Raster.h"

namespace desktop {

// A picture scaled to the size it is drawn at, as premultiplied ARGB.
struct ScaledPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool opaque = true;

  // Bilinear scaling of a code-drawn picture.
  static ScaledPicture From(const Raster& raster, int width, int height);
};

struct Tint {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;  // each 0..255, multiplied into the picture
  bool White() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// A rectangle of one colour; alpha below 255 blends.
void FillRect(PixelBuffer target, int x, int y, int w, int h, Tint color);
// The picture at (x, y), its left `shownWidth` columns only, tinted.
void BlitPicture(PixelBuffer target, int x, int y, const ScaledPicture& picture, int shownWidth, Tint tint);
// A colour that fades from `color` at the top to nothing at the bottom.
void FillFade(PixelBuffer target, int x, int y, int w, int h, Tint color);

}  // namespace desktop
