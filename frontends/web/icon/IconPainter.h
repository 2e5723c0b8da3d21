// The page's icon, painted by code: the office monitor at night, its feed in the night-vision green, and
// a figure on it whose eyes glow red. Any size, the same picture, opaque, so a home screen can mask it.
#pragma once

#include <cstdint>
#include <vector>

namespace web {

class IconPainter {
 public:
  // `size` x `size` pixels, RGBA, top row first.
  static std::vector<std::uint8_t> Paint(int size);
};

}  // namespace web
