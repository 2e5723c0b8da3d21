// Every screen, in each language and with either hand, as laid out for a finger: each control a touch
// target with room around it, nothing drawn over a control, no caption on one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using present::Frame;
using present::Rect;
using present::Widget;
using present::WidgetKind;

bool Pressable(const Widget& w) {
  return w.interactable && w.kind != WidgetKind::Panel && w.kind != WidgetKind::Label;
}

// The gap between two rects (0 when they touch or overlap).
float Gap(const Rect& a, const Rect& b) {
  const float dx = std::max({0.0f, a.x - (b.x + b.w), b.x - (a.x + a.w)});
  const float dy = std::max({0.0f, a.y - (b.y + b.h), b.y - (a.y + a.h)});
  return std::max(dx, dy);
}

bool Within(const engine::GameObject* part, const engine::GameObject* whole) {
  for (const engine::GameObject* o = part; o; o = o->parent())
    if (o == whole) return true;
  return false;
}

// Seen: a picture that shows, or words.
bool Visible(const Widget& w) {
  return (w.hasImage && w.fill.a > 0.01f) || !w.text.empty();
}

// A screen over the screen: a picture over the whole canvas (pause, settings, a kill, a scream, ...).
bool Screen(const Widget& w) {
  return Visible(w) && w.rect == Rect{0, 0, present::kCanvasWidth, present::kCanvasHeight};
}

// The controls in play: those on the topmost screen, not those under a screen drawn over them. Anything
// else drawn over a control is a fault the test reports.
std::vector<std::size_t> InPlay(const Frame& frame) {
  std::size_t top = 0;
  for (std::size_t i = 0; i < frame.widgets.size(); ++i)
    if (Screen(frame.widgets[i])) top = i;
  std::vector<std::size_t> controls;
  for (std::size_t i = top; i < frame.widgets.size(); ++i)
    if (Pressable(frame.widgets[i])) controls.push_back(i);
  return controls;
}

TEST(ScreenLayout, EveryControlIsATouchTargetWithRoomAroundItAndNothingCoversIt) {
  screen_tour::Walk(
      NightWorld::DataDir(), [](const screen_tour::Seen& seen, engine::World&, const Frame& frame) {
        const std::vector<std::size_t> reached = InPlay(frame);
        for (std::size_t i : reached) {
          const Widget& c = frame.widgets[i];
          const std::string what = seen.Name() + ": " + std::string(frame.Text(c.text)) + " at " +
                                   std::to_string(c.rect.x) + "," + std::to_string(c.rect.y);
          EXPECT_GE(c.rect.w, present::kTouchTarget) << what;
          EXPECT_GE(c.rect.h, present::kTouchTarget) << what;
          for (std::size_t j : reached) {
            if (j != i) {
              EXPECT_GE(Gap(c.rect, frame.widgets[j].rect), present::kControlGap)
                  << what << " and " << frame.Text(frame.widgets[j].text);
            }
          }
          for (std::size_t j = i + 1; j < frame.widgets.size(); ++j) {
            const Widget& d = frame.widgets[j];
            if (Visible(d) && d.rect.Overlaps(c.rect) && !Within(d.target.Get(), c.target.Get()))
              ADD_FAILURE() << what << " lies under " << frame.Text(d.text) << " at " << d.rect.x << ","
                            << d.rect.y;
          }
          for (const present::Caption& caption : frame.captions) {
            EXPECT_FALSE(caption.rect.Overlaps(c.rect)) << what << " under the caption " << frame.Text(caption.text);
          }
        }
        if (frame.list.open) {
          EXPECT_GE(frame.list.rowHeight, present::kTouchTarget) << seen.Name();
        }
      });
}

}  // namespace
