// Draws the widgets of the screen: panels and pictures, texts, buttons, toggles, sliders, dropdowns.
#pragma once

#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/UiLayout.h"
#include "scenes/present/Frame.h"

namespace desktop {

class UiPainter {
 public:
  explicit UiPainter(Canvas& canvas) : canvas_(canvas) {}

  // `reduceFlashing` draws scream pictures dimmed and without their shake. `shown` (may be null) gives
  // the open dropdown list and the keyboard's focus.
  void Draw(const UiLayout& layout, const present::Frame* shown, std::uint64_t frame, bool reduceFlashing);

 private:
  void DrawNode(const UiNode& node, const engine::GameObject* focused, std::uint64_t frame,
                bool reduceFlashing);
  void DrawOpenList(const present::Frame& shown);

  Canvas& canvas_;
};

}  // namespace desktop
