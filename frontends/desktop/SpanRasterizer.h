// Fills convex polygons into a pixel buffer, span by span: smooth colours or an unlit picture.
#pragma once

#include <span>

#include "frontends/desktop/PixelBuffer.h"

namespace desktop {

struct RasterVertex {
  float x, y;     // pixels
  float r, g, b;  // 0..255
  float u, v;     // 0..1, for pictures
};

// Pixel centres decide coverage, so polygons that share an edge neither overlap nor leave a gap.
// SDL's software geometry tests every pixel of a triangle's bounding box; walking spans is several
// times faster, which is what keeps a full office frame inside its budget.
class SpanRasterizer {
 public:
  explicit SpanRasterizer(PixelBuffer target) : target_(target) {}

  void Clear(std::uint32_t color);
  // Colours are interpolated and dithered, so dark gradients do not band.
  void Fill(std::span<const RasterVertex> polygon);
  // Samples `picture` (nearest) at the interpolated texture coordinates.
  void FillPicture(std::span<const RasterVertex> polygon, const PixelBuffer& picture);

 private:
  struct Span {
    float x0, x1;
    float a0[5], a1[5];  // r, g, b, u, v at both ends
  };
  // The span of the polygon on row y (pixel centre y + 0.5); false when the row misses it.
  static bool SpanAt(std::span<const RasterVertex> polygon, float y, Span& span);
  // Calls `fill(y, span, x0, x1)` for every target row the polygon covers, with the pixel columns
  // [x0, x1) its span fills there.
  template <class RowFill>
  void ForEachRow(std::span<const RasterVertex> polygon, RowFill&& fill);

  PixelBuffer target_;
};

}  // namespace desktop
