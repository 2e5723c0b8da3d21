// Read-back pictures: their reads, and PNG files that read back to the same pixels.
#include "frontends/render/headless/Picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>

namespace {

using render::Picture;

// Makes a small checkered picture and checks its pixel reads, its comparison with other pictures
// and its PNG file, which libpng reads back independently. Red alternates between 200 and 20 while
// green and blue hold the column and row, so shifted rows or swapped channels show up as wrong
// pixels.
Picture Checker(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      const std::uint8_t v = (x + y) % 2 ? 200 : 20;
      p[0] = v;
      p[1] = static_cast<std::uint8_t>(x);
      p[2] = static_cast<std::uint8_t>(y);
      p[3] = 255;
    }
  return Picture(w, h, std::move(rgba));
}

TEST(PictureTest, ReadsStayInsideThePicture) {
  const Picture p = Checker(8, 4);
  // 1 + 0 is odd, so red is 200 (C8), green is the column 1 and blue the row 0; alpha is not part
  // of the value.
  EXPECT_EQ(p.Pixel(1, 0), 0xC80100u);
  EXPECT_EQ(p.Pixel(-1, 0), 0u);
  EXPECT_EQ(p.Pixel(8, 0), 0u);
  EXPECT_DOUBLE_EQ(p.Difference(p), 0.0);
  EXPECT_DOUBLE_EQ(p.Difference(Checker(4, 4)), 255.0);  // pictures of other sizes do not compare
  EXPECT_GT(p.Brightness(0, 0, 8, 4), 0.0);
}

TEST(PictureTest, APngFileReadsBackToTheSamePixels) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "render";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "checker.png").string();
  const Picture p = Checker(16, 9);
  ASSERT_TRUE(p.SavePng(path));
  png_image image{};
  // libpng's simplified reader needs the version set and the other fields zero before the first
  // call.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: 16 x 9 pixels of 4 bytes
  // make 576.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> back(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
  EXPECT_EQ(image.width, 16u);
  EXPECT_EQ(image.height, 9u);
  EXPECT_EQ(back, p.Rgba());
  // A missing folder is not created; the save reports failure by its return value.
  EXPECT_FALSE(p.SavePng((dir / "no-such-folder" / "x.png").string()));
}

}  // namespace
