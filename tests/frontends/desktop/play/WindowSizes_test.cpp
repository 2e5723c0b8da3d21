// Every screen of the tour in the window sizes the desktop allows, from the smallest window to a wide and a
// tall screen: each control drawn inside the window, clear of the others at the window's own pixels, and
// a tap on its middle, mapped back through the letterbox, reaching that control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontends/desktop/play/GameWindow.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using desktop::GameWindow;
using desktop::Letterbox;
using present::Frame;
using present::Rect;
using present::Widget;
using present::WidgetKind;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {
    {GameWindow::kMinWidth, GameWindow::kMinHeight},  // the smallest window
    {1280, 720},
    {1920, 1080},
    {2560, 1080},
    {3840, 2160},
    {1080, 1920},
    {1000, 1000},
};

// A canvas rect in window pixels, as the letterbox draws it (whole pixels, rounded in).
Rect InWindow(const Letterbox& box, const Rect& r) {
  const float sx = static_cast<float>(box.w) / present::kCanvasWidth;
  const float sy = static_cast<float>(box.h) / present::kCanvasHeight;
  const float x0 = std::ceil(box.x + r.x * sx), y0 = std::ceil(box.y + r.y * sy);
  const float x1 = std::floor(box.x + (r.x + r.w) * sx), y1 = std::floor(box.y + (r.y + r.h) * sy);
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(WindowSizes, EveryControlStaysInTheWindowApartAndTappableAtEverySize) {
  screen_tour::Walk(NightWorld::DataDir(), [](const screen_tour::Seen& seen, engine::World&,
                                              const Frame& frame) {
    for (const Size size : kSizes) {
      const Letterbox box = Letterbox::Of(size.w, size.h);
      const std::string where =
          seen.Name() + " at " + std::to_string(size.w) + " x " + std::to_string(size.h);
      ASSERT_GT(box.w, 0) << where;
      EXPECT_NEAR(static_cast<float>(box.w) / static_cast<float>(box.h),
                  present::kCanvasWidth / present::kCanvasHeight, 0.02f)
          << where;
      for (std::size_t i = 0; i < frame.widgets.size(); ++i) {
        const Widget& c = frame.widgets[i];
        if (!c.interactable || c.kind == WidgetKind::Panel || c.kind == WidgetKind::Label) continue;
        const Rect shown = InWindow(box, c.rect);
        const std::string what = where + ": " + std::string(frame.Text(c.text));
        EXPECT_GE(shown.x, 0) << what;
        EXPECT_GE(shown.y, 0) << what;
        EXPECT_LE(shown.x + shown.w, size.w) << what;
        EXPECT_LE(shown.y + shown.h, size.h) << what;
        float x = 0, y = 0;
        ASSERT_TRUE(box.ToCanvas(shown.x + shown.w / 2, shown.y + shown.h / 2, x, y)) << what;
        EXPECT_TRUE(x >= c.rect.x && x <= c.rect.x + c.rect.w && y >= c.rect.y && y <= c.rect.y + c.rect.h)
            << what << ": a tap on its middle lands at " << x << "," << y;
        for (std::size_t j = i + 1; j < frame.widgets.size(); ++j) {
          const Widget& d = frame.widgets[j];
          if (!d.interactable || d.kind == WidgetKind::Panel || d.kind == WidgetKind::Label) continue;
          if (!c.rect.Overlaps(d.rect)) {
            EXPECT_FALSE(shown.Overlaps(InWindow(box, d.rect)))
                << what << " runs into " << frame.Text(d.text);
          }
        }
      }
    }
  });
}

}  // namespace
