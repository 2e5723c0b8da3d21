// Convex polygons of the office in view space: clipped to the view, projected, and drawn far to near.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "frontends/desktop/PixelBuffer.h"
#include "frontends/desktop/SpanRasterizer.h"
#include "frontends/desktop/ViewProjector.h"

namespace desktop {

struct ViewVertex {
  engine::Vec3 view;      // view space
  engine::Color color;    // final colour, light and fog included
  engine::Vec2 uv{0, 0};  // texture coordinates, for textured polygons
};

class DrawList {
 public:
  void Clear();
  // `picture` -1 draws plain colours, otherwise indexes the pictures given to Draw. Larger depth is
  // drawn first (painter's order).
  void Add(const ViewProjector& view, std::span<const ViewVertex> polygon, int picture, float depth);
  void Draw(SpanRasterizer& raster, std::span<const PixelBuffer> pictures);
  std::size_t Size() const { return polygons_.size(); }

 private:
  struct Polygon {
    float depth;
    int picture;
    std::uint32_t first;
    std::uint32_t count;
  };
  std::vector<Polygon> polygons_;
  std::vector<RasterVertex> vertices_;
  std::vector<std::uint32_t> order_;
  std::vector<ViewVertex> clipA_, clipB_;
};

}  // namespace desktop
