// The page's icon: the same picture at every size, opaque, the figure's red eyes on the green feed.
#include "frontends/web/icon/IconPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using web::IconPainter;

// Paints icons with IconPainter and checks their raw bytes, four a pixel in the order red, green,
// blue, alpha, row after row. At looks up one pixel by its place as a fraction of the size, so one
// position serves every size.
struct Rgba {
  int r, g, b, a;
};

Rgba At(const std::vector<std::uint8_t>& pixels, int size, double x, double y) {
  // Both fractions must stay below 1. At size 192, (0.468, 0.455) falls on column 89, row 87, so
  // the index is (87 x 192 + 89) x 4 = 67172.
  const auto i = (static_cast<std::size_t>(y * size) * static_cast<std::size_t>(size) +
                  static_cast<std::size_t>(x * size)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

TEST(IconPainterTest, EveryPixelIsOpaqueSoAHomeScreenCanMaskTheIcon) {
  const auto pixels = IconPainter::Paint(48);
  ASSERT_EQ(pixels.size(), 48u * 48u * 4u);
  for (std::size_t i = 3; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 255) << i / 4;
}

TEST(IconPainterTest, TheFiguresEyesGlowRedOnTheGreenFeedInTheDarkOffice) {
  for (const int size : {192, 512}) {
    const auto pixels = IconPainter::Paint(size);
    const Rgba eye = At(pixels, size, 0.468, 0.455), feed = At(pixels, size, 0.25, 0.3),
               room = At(pixels, size, 0.02, 0.02);
    EXPECT_GT(eye.r, 2 * eye.g) << size;
    EXPECT_GT(feed.g, feed.r + 40) << size;
    EXPECT_LT(room.r + room.g + room.b, 40) << size;
  }
}

TEST(IconPainterTest, ASmallIconIsTheLargeOneScaledDown) {
  const auto small = IconPainter::Paint(64), large = IconPainter::Paint(256);
  double difference = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c) {
        // Each small pixel covers 4 x 4 large ones (256 / 64), so their sum over 16 is its
        // expected value.
        int sum = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx)
            sum += large[(static_cast<std::size_t>(y * 4 + dy) * 256 + static_cast<std::size_t>(x * 4 + dx)) * 4 +
                         static_cast<std::size_t>(c)];
        difference += std::abs(sum / 16.0 - small[(static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4 +
                                                  static_cast<std::size_t>(c)]);
      }
  // A mean over red, green and blue, which lets single edge pixels differ more.
  EXPECT_LT(difference / (64 * 64 * 3), 6.0);
}

}  // namespace
