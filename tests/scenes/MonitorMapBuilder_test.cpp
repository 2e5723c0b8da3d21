// The camera map at the monitor: beside the feed's picture with either hand, numbered the same way, the
// chosen camera marked and no other, and a camera that lost its signal shown as such.
#include "scenes/MonitorMapBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/WorldLocal.h"
#include "engine/ui/Image.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/OfficeRay.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/NightWorld.h"

namespace {

using present::Frame;
using present::Widget;

// Sets the hand option before Night3 loads, so the night never runs with the other hand's setting,
// then turns to the monitor and lets 2 s pass. Cameras and Marked both go through Present, so each
// call judges a frame drawn after whatever the test has just done.
struct AtTheMonitor {
  explicit AtTheMonitor(bool leftHanded) {
    engine::WorldLocal<present::PlayerOptions>().leftHanded = leftHanded;
    night.Load("Night3");
    night.Advance(0.5);
    night.actions.Monitor();
    night.Advance(2);
  }
  // Draws into the one frame member and returns a reference to it, so the next call overwrites
  // what an earlier caller still holds.
  const Frame& Present() {
    presenter.Present(frame);
    return frame;
  }
  // The map's camera buttons as drawn, by camera number (index 0 unused).
  std::vector<const Widget*> Cameras() {
    // Seven slots let the index equal the camera number 1 to 6. A camera that was not drawn stays
    // null, and the pointers lead into frame.widgets, so they hold only until the next Present.
    std::vector<const Widget*> cameras(7, nullptr);
    for (const Widget& w : Present().widgets)
      for (int i = 1; i <= 6; ++i)
        if (w.target.Get() && w.target.Get()->name == "CameraButton" + std::to_string(i)) cameras[i] = &w;
    return cameras;
  }
  // Takes a pointer to a bool member, so one loop serves both selected and signalLost. Numbers
  // come out in ascending order and an undrawn camera is skipped, so comparing with {4} checks
  // that 4 is marked and no other.
  std::vector<int> Marked(bool Widget::*mark) {
    std::vector<int> marked;
    const auto cameras = Cameras();
    for (int i = 1; i <= 6; ++i)
      if (cameras[i] && cameras[i]->*mark) marked.push_back(i);
    return marked;
  }

  // Declared before the presenter because the presenter's initializer takes night.world; the night
  // must exist first and be destroyed last.
  NightWorld night;
  present::FramePresenter presenter{night.world};
  Frame frame;
};

// The monitor's screen as a thin box a ray through the canvas can meet.
present::TapBox ScreenBox(const Frame& frame) {
  for (const present::Shape& shape : frame.shapes)
    if (shape.role == present::ShapeRole::MonitorScreen)
      return {shape.placement, shape.center, {shape.size.x, shape.size.y, 0.01f}, false, {}};
  ADD_FAILURE() << "no monitor screen in view";
  return {};
}

TEST(MonitorMap, StandsBesideTheFeedWithEitherHandAndReadsOneTwoThreeOverFourFiveSix) {
  for (bool leftHanded : {false, true}) {
    SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
    AtTheMonitor monitor(leftHanded);
    // Must run before ScreenBox: this call presents the frame whose shapes and view are read
    // below.
    const auto cameras = monitor.Cameras();
    const present::TapBox screen = ScreenBox(monitor.frame);
    for (int i = 1; i <= 6; ++i) {
      ASSERT_NE(cameras[i], nullptr) << "camera " << i;
      const present::Rect& r = cameras[i]->rect;
      // Naming std::pair on the first corner fixes the element type for the other three. A
      // negative distance means that the ray misses the screen's box, so no corner of a button may
      // lie over the feed.
      for (const auto& [x, y] :
           {std::pair{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}})
        EXPECT_LT(present::OfficeRay::Through(monitor.frame.view, x, y).DistanceTo(screen), 0)
            << "camera " << i << " over the feed at " << x << "," << y;
      // Compares the button's centre with the canvas middle: right-handed expects true (right
      // half), left-handed expects false.
      EXPECT_EQ(r.x + r.w / 2 > present::kCanvasWidth / 2, !leftHanded)
          << "camera " << i << " on the thumb's side";
    }
    // The rows start at cameras 1 and 4, so adding 1 and 2 gives 1, 2, 3 and then 4, 5, 6.
    for (int row : {1, 4}) {
      EXPECT_LT(cameras[row]->rect.x, cameras[row + 1]->rect.x);
      EXPECT_LT(cameras[row + 1]->rect.x, cameras[row + 2]->rect.x);
      EXPECT_EQ(cameras[row]->rect.y, cameras[row + 1]->rect.y);
    }
    EXPECT_LT(cameras[1]->rect.y, cameras[4]->rect.y);
  }
}

TEST(MonitorMap, MarksTheChosenCameraAloneAndNoneFromTheArmchair) {
  AtTheMonitor monitor(false);
  EXPECT_TRUE(monitor.Marked(&Widget::selected).empty()) << "no camera chosen yet";
  monitor.night.actions.Camera(1);
  EXPECT_EQ(monitor.Marked(&Widget::selected), std::vector<int>{1});
  monitor.night.actions.Camera(6);
  EXPECT_EQ(monitor.Marked(&Widget::selected), std::vector<int>{6});
  // Leaves the monitor while camera 6 is still chosen, with 2 s for the turn each way, so the
  // empty result shows that the choice was dropped.
  monitor.night.actions.Armchair();
  monitor.night.Advance(2);
  monitor.night.actions.Monitor();
  monitor.night.Advance(2);
  EXPECT_TRUE(monitor.Marked(&Widget::selected).empty()) << "a turn back leaves the monitor on no camera";
}

TEST(MonitorMap, ShowsLostSignalOnTheCameraThatLostIt) {
  AtTheMonitor monitor(false);
  EXPECT_TRUE(monitor.Marked(&Widget::signalLost).empty());
  // Switches off the image of feed 4 directly, with no camera chosen, so the mark cannot come from
  // watching camera 4.
  monitor.night.world.scenes().Active()->Find("Feed4")->GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(monitor.Marked(&Widget::signalLost), std::vector<int>{4}) << "whichever camera is watched";
}

}  // namespace
