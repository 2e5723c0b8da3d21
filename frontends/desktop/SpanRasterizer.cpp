// Scanline polygon filling: per row, the polygon's edges give a span and its end values; the span is
// walked in fixed point.
#include "frontends/desktop/SpanRasterizer.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// 4x4 ordered dither, in 1/16 of a colour step, centred on zero.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

void SpanRasterizer::Clear(std::uint32_t color) {
  for (int y = 0; y < target_.height; ++y) std::fill_n(target_.Row(y), target_.width, color);
}

// A convex polygon crosses a row at two edges, so the leftmost and rightmost crossings bound the
// span whatever the winding. A concave outline would be filled straight across its gaps.
bool SpanRasterizer::SpanAt(std::span<const RasterVertex> p, float y, Span& span) {
  bool found = false;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const RasterVertex& a = p[i];
    const RasterVertex& b = p[(i + 1) % n];
    // A vertex exactly on the row counts as above it. With edges from y 0 to 5 and 5 to 10, row 5
    // crosses only the second, so the shared corner is not counted twice. Horizontal edges are
    // skipped too, which keeps the division below from being by zero.
    if ((a.y <= y) == (b.y <= y)) continue;  // the row does not cross this edge
    const float t = (y - a.y) / (b.y - a.y);
    const float x = a.x + (b.x - a.x) * t;
    const float values[5] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                             a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    if (!found) {
      span.x0 = span.x1 = x;
      std::copy(values, values + 5, span.a0);
      std::copy(values, values + 5, span.a1);
      found = true;
    } else if (x < span.x0) {
      span.x0 = x;
      std::copy(values, values + 5, span.a0);
    } else if (x > span.x1) {
      span.x1 = x;
      std::copy(values, values + 5, span.a1);
    }
  }
  return found && span.x1 > span.x0;
}

// Reads the first vertex unchecked, so callers must reject empty polygons first.
template <class RowFill>
void SpanRasterizer::ForEachRow(std::span<const RasterVertex> polygon, RowFill&& fill) {
  float top = polygon[0].y, bottom = polygon[0].y;
  for (const RasterVertex& v : polygon) top = std::min(top, v.y), bottom = std::max(bottom, v.y);
  // The first row is the one whose centre is at or below the top, and the end is exclusive. A
  // polygon from 2.0 to 4.0 covers rows 2 and 3, and a neighbour that starts at 4.0 begins with
  // row 4.
  const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int y1 = std::min(target_.height, static_cast<int>(std::ceil(bottom - 0.5f)));
  Span span;
  for (int y = y0; y < y1; ++y) {
    if (!SpanAt(polygon, y + 0.5f, span)) continue;
    // Columns follow the same rule: a span from 1.5 to 3.5 fills columns 1 and 2.
    const int x0 = std::max(0, static_cast<int>(std::ceil(span.x0 - 0.5f)));
    const int x1 = std::min(target_.width, static_cast<int>(std::ceil(span.x1 - 0.5f)));
    if (x1 > x0) fill(y, span, x0, x1);
  }
}

void SpanRasterizer::Fill(std::span<const RasterVertex> polygon) {
  if (polygon.size() < 3) return;
  const RasterVertex& first = polygon[0];
  // When all corners round to the same colour, rows are filled directly, with neither
  // interpolation nor dither.
  const bool flat = std::all_of(polygon.begin(), polygon.end(), [&](const RasterVertex& v) {
    return std::lround(v.r) == std::lround(first.r) && std::lround(v.g) == std::lround(first.g) &&
           std::lround(v.b) == std::lround(first.b);
  });
  const std::uint32_t flatColor = Rgb(static_cast<std::uint32_t>(std::clamp(std::lround(first.r), 0l, 255l)),
                                      static_cast<std::uint32_t>(std::clamp(std::lround(first.g), 0l, 255l)),
                                      static_cast<std::uint32_t>(std::clamp(std::lround(first.b), 0l, 255l)));
  ForEachRow(polygon, [&](int y, const Span& span, int x0, int x1) {
    std::uint32_t* row = target_.Row(y);
    if (flat) {
      std::fill(row + x0, row + x1, flatColor);
      return;
    }
    // Colours in 16.16 fixed point with 4 extra bits for the dither.
    const float inv = 1.0f / (span.x1 - span.x0);
    // Interpolation starts at the first pixel's centre, not at the span's edge. A span from 2.2 to
    // 6.2 starts at column 2, so start is (2.5 - 2.2) / 4 = 0.075. This also skips the part cut
    // off by the target's left side.
    const float start = (x0 + 0.5f - span.x0) * inv;
    int c[3], dc[3];
    for (int k = 0; k < 3; ++k) {
      const float d = (span.a1[k] - span.a0[k]) * inv;
      c[k] = static_cast<int>((span.a0[k] + (span.a1[k] - span.a0[k]) * start) * 65536.0f);
      dc[k] = static_cast<int>(d * 65536.0f);
    }
    // The ends are kept half a step inside 0..255, so the dither never leaves the byte.
    for (int k = 0; k < 3; ++k) {
      constexpr int kLow = 1 << 15, kHigh = (255 << 16) - (1 << 15);
      // The colour changes linearly, so if the first and last pixels are in range, those between
      // are as well.
      const int end = c[k] + dc[k] * (x1 - x0 - 1);
      if (c[k] < kLow || c[k] > kHigh || end < kLow || end > kHigh) {
        c[k] = std::clamp(c[k], kLow, kHigh);
        // The slope is recomputed from the clamped ends. A span of one pixel has no slope, and the
        // check avoids dividing by zero.
        dc[k] = x1 - x0 > 1 ? (std::clamp(end, kLow, kHigh) - c[k]) / (x1 - x0 - 1) : 0;
      }
    }
    const int* bayer = kBayer[y & 3];
    for (int x = x0; x < x1; ++x) {
      // Table entries 0..15 become offsets from -0.5 to +0.4375 of a colour step. A value of 10.75
      // turns into 11 where the entry is 12 or more and 10 elsewhere, so a quarter of the pixels
      // get the brighter step.
      const int dither = (bayer[x & 3] - 8) << 12;  // +-half a step
      const auto r = static_cast<std::uint32_t>((c[0] + dither) >> 16);
      const auto g = static_cast<std::uint32_t>((c[1] + dither) >> 16);
      const auto b = static_cast<std::uint32_t>((c[2] + dither) >> 16);
      row[x] = 0xff000000u | r << 16 | g << 8 | b;
      c[0] += dc[0], c[1] += dc[1], c[2] += dc[2];
    }
  });
}

// Texture coordinates are interpolated linearly across the span, without perspective correction.
// The vertex colours are not used.
void SpanRasterizer::FillPicture(std::span<const RasterVertex> polygon, const PixelBuffer& picture) {
  if (polygon.size() < 3 || !picture.Valid()) return;
  const float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
  ForEachRow(polygon, [&](int y, const Span& span, int x0, int x1) {
    const float inv = 1.0f / (span.x1 - span.x0);
    const float start = (x0 + 0.5f - span.x0) * inv;
    // Texel coordinates in 16.16 fixed point.
    long long u = static_cast<long long>((span.a0[3] + (span.a1[3] - span.a0[3]) * start) * pw * 65536.0f);
    // With 16 fraction bits, a 32-bit value would overflow from texel 32768 on, hence the wider
    // type.
    long long v = static_cast<long long>((span.a0[4] + (span.a1[4] - span.a0[4]) * start) * ph * 65536.0f);
    const long long du = static_cast<long long>((span.a1[3] - span.a0[3]) * inv * pw * 65536.0f);
    const long long dv = static_cast<long long>((span.a1[4] - span.a0[4]) * inv * ph * 65536.0f);
    std::uint32_t* row = target_.Row(y);
    for (int x = x0; x < x1; ++x) {
      // A coordinate of exactly 1 gives a texel index equal to the width, one past the end.
      // Clamping keeps the read inside the picture and repeats the border texels for coordinates
      // outside 0..1.
      const int tx = std::clamp(static_cast<int>(u >> 16), 0, picture.width - 1);
      const int ty = std::clamp(static_cast<int>(v >> 16), 0, picture.height - 1);
      // The picture replaces the target's pixel as opaque, whatever alpha it holds.
      row[x] = picture.At(tx, ty) | 0xff000000u;
      u += du, v += dv;
    }
  });
}

}  // namespace desktop
