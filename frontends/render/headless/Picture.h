// A finished frame read back from the GPU: RGBA bytes, top row first, with the reads that checks make
// and PNG writing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, std::vector<std::uint8_t> rgba)
      : width_(width), height_(height), rgba_(std::move(rgba)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
  // The pixel as 0xRRGGBB; 0 outside.
  std::uint32_t Pixel(int x, int y) const;
  // Mean brightness of a rectangle, 0..255.
  double Brightness(int x, int y, int w, int h) const;
  // Mean absolute channel difference to another picture over a rectangle, 0..255, reading every
  // `step`-th pixel of every `step`-th row; the whole picture when no rectangle is given.
  double Difference(const Picture& other) const;
  double Difference(const Picture& other, int x, int y, int w, int h, int step = 1) const;
  // False, with nothing written, when the file cannot be made.
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace render
