// The canvas's fit into the stage: the game's shape, as large as the stage allows.
#include "frontends/web/PageCanvas.h"

#include <gtest/gtest.h>

namespace {

using web::PageCanvas;

TEST(PageCanvasTest, TheCanvasIsTheLargestBoxOfTheGamesShapeInsideTheStage) {
  struct Case {
    PageCanvas::Box stage, canvas;
  };
  for (const Case& c : {
           Case{{1280, 720}, {1280, 720}},  // a 1280 x 720 viewport: one to one
           Case{{1920, 1080}, {1920, 1080}},
           Case{{2340, 1080}, {1920, 1080}},  // a long phone: bars left and right
           Case{{800, 720}, {800, 450}},      // a square window: bars above and below
           Case{{390, 844}, {390, 219}},      // a phone held upright
           Case{{0, 0}, {0, 0}},              // a stage not laid out yet
       }) {
    EXPECT_EQ(PageCanvas::Letterbox(c.stage), c.canvas) << c.stage.width << " x " << c.stage.height;
  }
}

}  // namespace
