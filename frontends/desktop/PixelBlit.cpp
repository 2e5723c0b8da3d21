// The blend loops: premultiplied source over an opaque target, one row at a time, clipped to the target.
#include "frontends/desktop/PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {
namespace {

// a * b / 255, rounded, for bytes.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
  // Gives the rounded quotient without a division. 255 leaves the other factor unchanged: 255 *
  // 255 gives t = 65153, then (65153 + 254) >> 8 = 255.
  const std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Premultiplied source (a, r, g, b) over an opaque pixel.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t a, std::uint32_t r, std::uint32_t g,
                          std::uint32_t b) {
  // The share of the old pixel that still shows through. The source already carries its alpha, so
  // it is simply added.
  const std::uint32_t k = 255 - a;
  // The two parts are rounded separately, so the sum is capped at 255; a carry would spill into
  // the next channel.
  return 0xff000000u | (std::min(255u, r + Mul((dst >> 16) & 255u, k)) << 16) |
         (std::min(255u, g + Mul((dst >> 8) & 255u, k)) << 8) | std::min(255u, b + Mul(dst & 255u, k));
}

// One colour over a row. Screens are mostly flat colour, so a pixel equal to the one before takes the
// result already worked out: a full-screen blend costs little more than a fill.
void BlendRun(std::uint32_t* p, int n, std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // The complement can't equal the first pixel, so the first pass always computes a result. This
  // reads p[0], so n must be at least 1; callers check for an empty clip first.
  std::uint32_t lastIn = ~p[0], lastOut = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] != lastIn) {
      lastIn = p[i];
      lastOut = Over(lastIn, a, r, g, b);
    }
    p[i] = lastOut;
  }
}

// A half-open rectangle: x1 and y1 lie just past the last column and row.
struct Clip {
  int x0, y0, x1, y1;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Clip ClipTo(const PixelBuffer& t, int x, int y, int w, int h) {
  // A rectangle wholly outside the target comes out with crossed edges, which Empty catches. One
  // at x = -10 and 30 wide becomes columns 0 to 20.
  return {std::max(0, x), std::max(0, y), std::min(t.width, x + w), std::min(t.height, y + h)};
}

}  // namespace

ScaledPicture ScaledPicture::From(const Raster& raster, int width, int height) {
  ScaledPicture out;
  out.width = std::max(1, width);
  out.height = std::max(1, height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  const float sx = static_cast<float>(raster.Width()) / out.width,
              sy = static_cast<float>(raster.Height()) / out.height;
  for (int y = 0; y < out.height; ++y) {
    // Samples are taken at pixel centres: at half size, row 0 reads position 0.5 and mixes source
    // rows 0 and 1 equally. When enlarging, the first rows would fall below 0 and are held at the
    // edge.
    const float fy = std::max(0.0f, (y + 0.5f) * sy - 0.5f);
    // On the last source row both indices are the same, so nothing is read past the end.
    const int y0 = std::min(static_cast<int>(fy), raster.Height() - 1),
              y1 = std::min(y0 + 1, raster.Height() - 1);
    const float ty = fy - y0;
    for (int x = 0; x < out.width; ++x) {
      const float fx = std::max(0.0f, (x + 0.5f) * sx - 0.5f);
      const int x0 = std::min(static_cast<int>(fx), raster.Width() - 1),
                x1 = std::min(x0 + 1, raster.Width() - 1);
      const float tx = fx - x0;
      const Rgba a = raster.Get(x0, y0), b = raster.Get(x1, y0), c = raster.Get(x0, y1),
                 d = raster.Get(x1, y1);
      auto mix = [&](float Rgba::*channel, bool premultiply) {
        // Colours are weighted by alpha before mixing, so the hidden colour of transparent pixels
        // doesn't bleed into the edges.
        auto v = [&](const Rgba& p) { return premultiply ? p.*channel * p.a : p.*channel; };
        return (v(a) * (1 - tx) + v(b) * tx) * (1 - ty) + (v(c) * (1 - tx) + v(d) * tx) * ty;
      };
      const float alpha = mix(&Rgba::a, false);
      auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      };
      const std::uint32_t A = byte(alpha);
      // A single pixel below full alpha turns off the plain copy in BlitPicture for the whole
      // picture.
      if (A < 255) out.opaque = false;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = A << 24 | byte(mix(&Rgba::r, true)) << 16 |
                                                                byte(mix(&Rgba::g, true)) << 8 |
                                                                byte(mix(&Rgba::b, true));
    }
  }
  return out;
}

void FillRect(PixelBuffer target, int x, int y, int w, int h, Tint color) {
  const Clip c = ClipTo(target, x, y, w, h);
  if (c.Empty() || color.a == 0) return;
  if (color.a >= 255) {
    const std::uint32_t p = Rgb(color.r, color.g, color.b);
    for (int row = c.y0; row < c.y1; ++row) std::fill(target.Row(row) + c.x0, target.Row(row) + c.x1, p);
    return;
  }
  // BlendRun expects premultiplied colour, and one multiplication serves the whole rectangle.
  const std::uint32_t r = Mul(color.r, color.a), g = Mul(color.g, color.a), b = Mul(color.b, color.a);
  for (int row = c.y0; row < c.y1; ++row) BlendRun(target.Row(row) + c.x0, c.x1 - c.x0, color.a, r, g, b);
}

void BlitPicture(PixelBuffer target, int x, int y, const ScaledPicture& picture, int shownWidth, Tint tint) {
  // shownWidth crops the picture and doesn't squeeze it, so a partly filled bar keeps its scale.
  const Clip c = ClipTo(target, x, y, std::min(shownWidth, picture.width), picture.height);
  if (c.Empty() || tint.a == 0) return;
  const bool plain = tint.White();
  for (int row = c.y0; row < c.y1; ++row) {
    // Skips the rows and columns that clipping cut away: drawn at x = -10, each row starts at
    // source column 10.
    const std::uint32_t* src =
        picture.pixels.data() + static_cast<std::size_t>(row - y) * picture.width + (c.x0 - x);
    std::uint32_t* dst = target.Row(row) + c.x0;
    const int n = c.x1 - c.x0;
    if (plain && picture.opaque) {
      for (int i = 0; i < n; ++i) dst[i] = src[i] | 0xff000000u;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const std::uint32_t s = src[i];
      std::uint32_t a = s >> 24;
      if (a == 0) continue;
      std::uint32_t r = (s >> 16) & 255u, g = (s >> 8) & 255u, b = s & 255u;
      if (!plain) {
        // Tinting a premultiplied colour: the colour by the tint's colour and alpha, the alpha by its alpha.
        r = Mul(Mul(r, tint.r), tint.a);
        g = Mul(Mul(g, tint.g), tint.a);
        b = Mul(Mul(b, tint.b), tint.a);
        a = Mul(a, tint.a);
      }
      dst[i] = a >= 255 ? (0xff000000u | r << 16 | g << 8 | b) : Over(dst[i], a, r, g, b);
    }
  }
}

void FillFade(PixelBuffer target, int x, int y, int w, int h, Tint color) {
  const Clip c = ClipTo(target, x, y, w, h);
  if (c.Empty() || h <= 0) return;
  for (int row = c.y0; row < c.y1; ++row) {
    // The fade is measured from the unclipped top, so a rectangle partly above the target doesn't
    // restart it. With h = 5 and full alpha the rows get 255, 192, 128, 64 and 0. The max(1, ...)
    // lets a single row draw at full strength.
    const std::uint32_t a =
        Mul(color.a, static_cast<std::uint32_t>(255 - 255 * (row - y) / std::max(1, h - 1)));
    if (a == 0) continue;
    const std::uint32_t r = Mul(color.r, a), g = Mul(color.g, a), b = Mul(color.b, a);
    std::uint32_t* p = target.Row(row);
    if (a >= 255) {
      std::fill(p + c.x0, p + c.x1, Rgb(color.r, color.g, color.b));
      continue;
    }
    BlendRun(p + c.x0, c.x1 - c.x0, a, r, g, b);
  }
}

}  // namespace desktop
