// The "F1: keys" hint over every screen of the tour, in each language and with either hand: it fits its
// place and lies over nothing the screen shows (what a screen over the whole canvas covers is not seen),
// neither a control nor words nor a caption.
#include <gtest/gtest.h>

#include <string>

#include "frontends/desktop/play/HelpOverlay.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using present::Frame;
using present::Rect;

TEST(HelpHint, LiesOverNothingOnAnyScreen) {
  screen_tour::Walk(NightWorld::DataDir(), [&](const screen_tour::Seen& seen, engine::World& world,
                                               const Frame& frame) {
    Frame shown = frame;
    const std::size_t before = shown.widgets.size();
    desktop::HelpOverlay().AddTo(shown, 0.0, world);
    ASSERT_EQ(shown.widgets.size(), before + 1) << seen.Name();
    const Rect hint = shown.widgets.back().rect;
    EXPECT_EQ(hint, desktop::HelpOverlay::HintPlace(frame));
    for (std::size_t i = desktop::HelpOverlay::TopScreen(frame); i < before; ++i) {
      const present::Widget& w = frame.widgets[i];
      const bool drawn = (w.hasImage && w.fill.a > 0.01f) || !w.text.empty();
      if (drawn)
        EXPECT_FALSE(w.rect.Overlaps(hint)) << seen.Name() << ": the hint lies over " << frame.Text(w.text)
                                            << " at " << w.rect.x << "," << w.rect.y;
    }
    for (const present::Caption& caption : frame.captions)
      EXPECT_FALSE(caption.rect.Overlaps(hint)) << seen.Name() << ": the hint lies over a caption";
  });
}

}  // namespace
