// A plain RGBA pixel buffer with the few drawing operations that the code-drawn art needs.
#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels in SDL_PIXELFORMAT_RGBA32 order (bytes r, g, b, a), row after row.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  Rgba Get(int x, int y) const;

  void Fill(Rgba c);
  void Blend(int x, int y, Rgba c);  // source-over with c.a
  void FillRect(float x0, float y0, float x1, float y1, Rgba c);
  // Ellipse with a soft edge of `soft` pixels; used for heads, eyes and mouths.
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba c, float soft = 1.0f);
  void VerticalGradient(Rgba top, Rgba bottom);
  // Darkens towards the edges by `strength` (0..1).
  void Vignette(float strength, Rgba tint);
  void AddNoise(std::uint64_t seed, float amount, bool monochrome = true);

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace desktop
