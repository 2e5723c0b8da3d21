// A dark panel with one line per key; touch players never need it, everything is also a tap.
#include "frontends/desktop/play/HelpOverlay.h"

#include "frontends/desktop/play/KeyBindings.h"

namespace desktop {

void DrawHelp(Canvas& canvas) {
  const auto& lines = KeyBindings::Help();
  const float rowH = 34.0f;
  const float h = 110.0f + rowH * static_cast<float>(lines.size());
  const Box panel{190, (720 - h) / 2, 900, h};
  canvas.Fill(panel, {0.02f, 0.02f, 0.03f, 0.92f});
  canvas.Frame(panel, {0.6f, 0.1f, 0.08f, 1}, 3);
  canvas.Text("KEYS", {panel.x, panel.y + 14, panel.w, 50}, {1, 1, 1, 1}, 34, TextAlign::Center, false,
              false);
  float y = panel.y + 72;
  for (const auto& [key, what] : lines) {
    canvas.Text(key, {panel.x + 40, y, 220, rowH}, {1.0f, 0.85f, 0.3f, 1}, 22, TextAlign::Left, true, false);
    canvas.Text(what, {panel.x + 270, y, panel.w - 300, rowH}, {0.9f, 0.9f, 0.9f, 1}, 22, TextAlign::Left,
                false, false);
    y += rowH;
  }
  canvas.Text("tap or press F1 to close", {panel.x, panel.y + h - 34, panel.w, 28}, {0.6f, 0.6f, 0.6f, 1}, 18,
              TextAlign::Center, false, false);
}

void DrawHelpHint(Canvas& canvas) {
  canvas.Text("F1: keys", {20, 680, 200, 30}, {0.7f, 0.7f, 0.7f, 0.8f}, 18, TextAlign::Left, false, false);
}

}  // namespace desktop
