// The rings round the office's tappable things (the lamp, the dog), where the renderer draws them on every
// screen of the tour: none over a control or a caption, so a ring never hides or seems to be a button.
#include <gtest/gtest.h>

#include <string>

#include "frontends/render/OfficeGlows.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using present::Frame;
using present::Rect;
using present::Widget;
using present::WidgetKind;

// A screen drawn over the whole canvas hides the office and its rings.
bool Covered(const Frame& frame) {
  for (const Widget& w : frame.widgets)
    if (w.hasImage && w.fill.a > 0.99f && w.rect == Rect{0, 0, present::kCanvasWidth, present::kCanvasHeight})
      return true;
  return false;
}

TEST(ScreenRings, NoRingOfATappableThingLiesOverAControlOrACaption) {
  screen_tour::Walk(
      NightWorld::DataDir(), [](const screen_tour::Seen& seen, engine::World&, const Frame& frame) {
        if (!frame.view.present || Covered(frame)) return;
        for (const present::TapBox& box : frame.taps) {
          if (!box.hinted) continue;
          const Rect ring = render::OfficeGlows::RingBounds(box, frame.view);
          const std::string what =
              seen.Name() + ": the ring of " + (box.target.Get() ? box.target.Get()->name : std::string("?"));
          for (const Widget& w : frame.widgets)
            if (w.interactable && w.kind != WidgetKind::Panel && w.kind != WidgetKind::Label)
              EXPECT_FALSE(ring.Overlaps(w.rect)) << what << " lies over " << frame.Text(w.text);
          for (const present::Caption& caption : frame.captions)
            EXPECT_FALSE(ring.Overlaps(caption.rect))
                << what << " lies over the caption " << frame.Text(caption.text);
        }
      });
}

}  // namespace
