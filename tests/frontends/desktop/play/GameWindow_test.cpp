// The letterbox that the window draws the canvas into and maps taps back through.
#include "frontends/desktop/play/GameWindow.h"

#include <gtest/gtest.h>

namespace {

using desktop::Letterbox;

TEST(LetterboxTest, TheCanvasKeepsItsShapeCentredInAnyWindow) {
  struct Case {
    int w, h;
    Letterbox box;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},    // its own size
      {1920, 1080, {0, 0, 1920, 1080}},  // the same shape, larger
      {1000, 1000, {0, 219, 1000, 562}},  // square: bars above and below
      {2560, 1080, {320, 0, 1920, 1080}},  // wide: bars left and right
      {640, 480, {0, 60, 640, 360}},
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Of(c.w, c.h);
    EXPECT_EQ(box.x, c.box.x) << c.w << " x " << c.h;
    EXPECT_EQ(box.y, c.box.y) << c.w << " x " << c.h;
    EXPECT_EQ(box.w, c.box.w) << c.w << " x " << c.h;
    EXPECT_EQ(box.h, c.box.h) << c.w << " x " << c.h;
  }
}

}  // namespace
