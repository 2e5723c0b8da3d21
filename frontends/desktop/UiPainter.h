// Draws the widgets of the screen: panels and pictures, texts, buttons, toggles, sliders, dropdowns.
#pragma once

#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/UiInput.h"
#include "frontends/desktop/UiLayout.h"

namespace desktop {

class UiPainter {
 public:
  explicit UiPainter(Canvas& canvas) : canvas_(canvas) {}

  // `reduceFlashing` draws scream pictures dimmed and without their shake.
  void Draw(const UiLayout& layout, const UiInput& input, std::uint64_t frame, bool reduceFlashing);

 private:
  void DrawNode(const UiNode& node, const UiInput& input, std::uint64_t frame, bool reduceFlashing);
  void DrawOpenList(const UiInput& input);

  Canvas& canvas_;
};

}  // namespace desktop
