// The 3D picture's size at each quality level: its shape kept, fewer lines at the lower levels, and never
// more than a phone's GPU fills at a steady rate, however many pixels its screen has.
#include "frontends/render/RenderQuality.h"

#include <gtest/gtest.h>

namespace {

using render::RenderQuality;

TEST(RenderQualityTest, TheRoomsLinesFollowTheLevelAndStopAtItsCap) {
  struct Case {
    int level, width, height;
    RenderQuality::Size room;
  };
  const Case cases[] = {
      {2, 1280, 720, {1280, 720}},   // a desktop window: all of it at High
      {2, 3840, 2160, {1920, 1080}}, // a 4K screen, or a phone at three device pixels to the CSS pixel
      {2, 2560, 1440, {1920, 1080}}, // a 740 x 360 phone at four
      {1, 1280, 720, {960, 540}},
      {1, 2560, 1440, {1280, 720}},
      {0, 1280, 720, {640, 360}},
      {0, 2560, 1440, {960, 540}},
      {0, 100, 56, {50, 28}},
      {2, 1, 1, {1, 1}},             // never less than a pixel
      {0, 1, 1, {1, 1}},
      {7, 3840, 2160, {1920, 1080}}, // a level past the highest is the highest
  };
  for (const Case& c : cases) {
    const RenderQuality::Size room = RenderQuality::For(c.level).SceneSize(c.width, c.height);
    EXPECT_EQ(room, c.room) << "level " << c.level << " on " << c.width << " x " << c.height << ": " << room.width
                            << " x " << room.height;
  }
}

}  // namespace
