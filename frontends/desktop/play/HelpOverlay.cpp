// A dark panel with one row per key, sized to fit the 1280 x 720 canvas; touch players never need it,
// everything is also a tap.
#include "frontends/desktop/play/HelpOverlay.h"

#include <string_view>

#include "frontends/desktop/play/KeyBindings.h"

namespace desktop {
namespace {

using present::Rect;
using present::TextAlign;
using present::Widget;
using present::WidgetKind;

// Builds the key list or the start-up hint from panel and label widgets, appended anew to each
// frame given to AddTo. Toggle and Close draw nothing: they change the open flag and pause or
// resume the night, and the next AddTo follows that flag. Sizes are in canvas units.
constexpr float kRowHeight = 28, kTop = 62, kBottom = 44, kWidth = 940, kBorder = 3;
constexpr int kRowFont = 20;

void AddPanel(present::Frame& frame, const Rect& rect, engine::Color fill) {
  Widget& w = frame.widgets.emplace_back();
  w.kind = WidgetKind::Panel;
  w.rect = rect;
  w.hasImage = true;
  w.fill = fill;
}

void AddLabel(present::Frame& frame, std::string_view text, const Rect& rect, engine::Color color, int size,
              TextAlign align) {
  Widget& w = frame.widgets.emplace_back();
  w.kind = WidgetKind::Label;
  w.rect = rect;
  w.text = frame.AddText(text);
  w.fontSize = size;
  w.textColor = color;
  w.align = align;
  // Taps pass through the text to whatever lies beneath it.
  w.blocksTaps = false;
}

void AddList(present::Frame& frame) {
  const auto& rows = KeyBindings::Help();
  // The panel grows with the key table: 19 rows give 62 + 532 + 44 = 638, so it starts at y = 41.
  // With 22 rows it would be 722 high, more than the canvas.
  const float h = kTop + kRowHeight * static_cast<float>(rows.size()) + kBottom;
  const Rect panel{(present::kCanvasWidth - kWidth) / 2, (present::kCanvasHeight - h) / 2, kWidth, h};
  // The border is a larger panel added first; the dark one covers all but a rim of 3 units.
  AddPanel(frame, {panel.x - kBorder, panel.y - kBorder, panel.w + 2 * kBorder, panel.h + 2 * kBorder},
           {0.6f, 0.1f, 0.08f, 1});
  AddPanel(frame, panel, {0.02f, 0.02f, 0.03f, 0.96f});
  AddLabel(frame, "KEYS", {panel.x, panel.y + 8, panel.w, 48}, {1, 1, 1, 1}, 34, TextAlign::Center);
  float y = panel.y + kTop;
  for (const auto& [key, what] : rows) {
    AddLabel(frame, key, {panel.x + 30, y, 200, kRowHeight}, {1.0f, 0.85f, 0.3f, 1}, kRowFont, TextAlign::Left);
    AddLabel(frame, what, {panel.x + 240, y, panel.w - 270, kRowHeight}, {0.9f, 0.9f, 0.9f, 1}, kRowFont,
             TextAlign::Left);
    y += kRowHeight;
  }
  AddLabel(frame, "tap or press F1 to close", {panel.x, panel.y + h - 38, panel.w, 28}, {0.6f, 0.6f, 0.6f, 1}, 18,
           TextAlign::Center);
}

}  // namespace

void HelpOverlay::Toggle(PlayerActions& actions, const present::Frame& shown) {
  if (open_) {
    Close(actions);
    return;
  }
  open_ = true;
  // Pause is tried only with an office in view, and its result is remembered: when it returns
  // false, Close has nothing to resume.
  pausedNight_ = shown.view.present && actions.Pause();
}

void HelpOverlay::Close(PlayerActions& actions) {
  if (!open_) return;
  open_ = false;
  if (pausedNight_) actions.Resume();
  pausedNight_ = false;
}

void HelpOverlay::AddTo(present::Frame& frame, double realSeconds) const {
  // The open list takes the hint's place; if closed within the first six seconds, the hint comes
  // back.
  if (open_)
    AddList(frame);
  else if (realSeconds < kHintSeconds)
    AddLabel(frame, "F1: keys", {20, 680, 200, 30}, {0.7f, 0.7f, 0.7f, 0.8f}, 18, TextAlign::Left);
}

}  // namespace desktop
