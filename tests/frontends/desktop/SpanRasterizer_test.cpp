// Polygon filling: exact coverage by pixel centres, no gaps or double cover on shared edges, pictures.
#include "frontends/desktop/SpanRasterizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontends/desktop/PixelEffects.h"

namespace {

using desktop::PixelBuffer;
using desktop::RasterVertex;
using desktop::SpanRasterizer;

// Draws small polygons into a plain pixel array and counts or reads the pixels afterwards. Pixels
// owns the memory and the buffer view that SpanRasterizer and the pixel effects write through, so
// a test can inspect data directly after a Fill. The view points into data: copying a Pixels or
// resizing data would leave it aimed at the wrong memory.
struct Pixels {
  Pixels(int w, int h) : data(static_cast<std::size_t>(w * h), 0u), buffer{data.data(), w, h, w} {}
  // Must stay declared before buffer, since members are set up in this order and buffer takes its
  // pointer from here.
  std::vector<std::uint32_t> data;
  PixelBuffer buffer;
  int Count(std::uint32_t color) const {
    int n = 0;
    for (std::uint32_t p : data) n += p == color ? 1 : 0;
    return n;
  }
};

// A vertex is x, y, red, green, blue and then the two picture coordinates. This one is grey and
// has no use for a picture.
RasterVertex V(float x, float y, float c = 200) {
  return {x, y, c, c, c, 0, 0};
}

TEST(SpanRasterizerTest, ARectangleCoversExactlyThePixelsWhoseCentresItHolds) {
  Pixels p(20, 20);
  SpanRasterizer raster(p.buffer);
  const RasterVertex quad[] = {V(2, 3), V(12, 3), V(12, 8), V(2, 8)};
  raster.Fill(quad);
  // The pixel centres inside run from 2.5 to 11.5 across and from 3.5 to 7.5 down: 10 columns and
  // 5 rows.
  EXPECT_EQ(p.Count(desktop::Rgb(200, 200, 200)), 10 * 5);
}

TEST(SpanRasterizerTest, TwoTrianglesSharingAnEdgeLeaveNoGapAndNoOverlap) {
  Pixels p(64, 64);
  SpanRasterizer raster(p.buffer);
  raster.Clear(0);
  // Count coverage by adding: each triangle adds one to the blue channel of the pixels it covers.
  const RasterVertex a[] = {V(3.3f, 2.7f, 1), V(60.1f, 9.4f, 1), V(20.6f, 61.2f, 1)};
  // The shared edge uses exactly the same two end points as in the first triangle.
  const RasterVertex b[] = {V(60.1f, 9.4f, 2), V(58.8f, 62.5f, 2), V(20.6f, 61.2f, 2)};
  raster.Fill(a);
  std::vector<std::uint32_t> first = p.data;
  raster.Fill(b);
  int overlap = 0, covered = 0;
  for (std::size_t i = 0; i < p.data.size(); ++i) {
    covered += p.data[i] != 0;
    // The triangles have different colours, so a pixel of the first that the second draws again no
    // longer matches its copy.
    overlap += first[i] != 0 && p.data[i] != first[i] ? 1 : 0;
  }
  EXPECT_EQ(overlap, 0);
  // The union is the quadrilateral: its area, give or take the pixels along its outline.
  const double area = 0.5 * std::abs((60.1 - 3.3) * (62.5 - 2.7) - (58.8 - 3.3) * (9.4 - 2.7)) +
                      0.5 * std::abs((58.8 - 3.3) * (61.2 - 2.7) - (20.6 - 3.3) * (62.5 - 2.7));
  // The area is about 2618.5 pixels.
  EXPECT_NEAR(covered, area, 90);
}

TEST(SpanRasterizerTest, SmoothColoursRunFromOneEndToTheOther) {
  Pixels p(100, 4);
  SpanRasterizer raster(p.buffer);
  const RasterVertex quad[] = {
      {0, 0, 0, 0, 0, 0, 0}, {100, 0, 250, 0, 0, 0, 0}, {100, 4, 250, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0, 0}};
  raster.Fill(quad);
  // Red at a pixel centre should be near 250 * (x + 0.5) / 100, which is 6 at x 2, 126 at x 50 and
  // 244 at x 97.
  const auto red = [&](int x) { return static_cast<int>((p.buffer.At(x, 1) >> 16) & 255u); };
  EXPECT_LT(red(2), 20);
  EXPECT_NEAR(red(50), 125, 4);
  EXPECT_GT(red(97), 230);
}

TEST(SpanRasterizerTest, APictureIsSampledAcrossThePolygon) {
  std::vector<std::uint32_t> texels{desktop::Rgb(255, 0, 0), desktop::Rgb(0, 0, 255)};
  const PixelBuffer picture{texels.data(), 2, 1, 2};
  Pixels p(40, 10);
  SpanRasterizer raster(p.buffer);
  const RasterVertex quad[] = {
      {0, 0, 0, 0, 0, 0, 0}, {40, 0, 0, 0, 0, 1, 0}, {40, 10, 0, 0, 0, 1, 1}, {0, 10, 0, 0, 0, 0, 1}};
  raster.FillPicture(quad, picture);
  // The centre at 5.5 of 40 falls in the left half of the two pixel picture, the one at 35.5 in
  // the right half. The mask ignores the top byte.
  EXPECT_EQ(p.buffer.At(5, 5) & 0xffffffu, 0xff0000u);
  EXPECT_EQ(p.buffer.At(35, 5) & 0xffffffu, 0x0000ffu);
}

TEST(PixelEffectsTest, ScaledCopiesRepeatPixelsAndFadesDarken) {
  std::vector<std::uint32_t> small{desktop::Rgb(200, 100, 50), desktop::Rgb(10, 20, 30)};
  const PixelBuffer from{small.data(), 2, 1, 2};
  Pixels to(4, 2);
  desktop::CopyScaled(from, to.buffer);
  // Doubling both sides turns each source pixel into a 2 by 2 block, so columns 0 and 1 repeat the
  // first and columns 2 and 3 the second.
  EXPECT_EQ(to.buffer.At(1, 1), small[0]);
  EXPECT_EQ(to.buffer.At(2, 0), small[1]);
  desktop::FadeToBlack(to.buffer, 0.5f);
  EXPECT_EQ((to.buffer.At(0, 0) >> 16) & 255u, 100u);
  desktop::FadeToBlack(to.buffer, 1.0f);
  EXPECT_EQ(to.buffer.At(0, 0) & 0xffffffu, 0u);
}

}  // namespace
