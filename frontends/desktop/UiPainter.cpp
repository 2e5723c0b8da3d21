// Widget drawing: each widget from its model's state, the focused one outlined, the open list on top.
#include "frontends/desktop/UiPainter.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace desktop {
namespace {

using engine::Color;

// Paints the laid-out widgets onto the canvas, back to front. Draw looks up the focused object in
// the presented frame, passes the layout's nodes in order to DrawNode, and paints the open list
// last so that it covers them. Within a node the order matters too: backdrop first, then the
// control's state, its text and the focus outline. Nothing is remembered between calls, so the
// picture follows from the arguments and the widgets' current state.
const Color kPanel{0.08f, 0.08f, 0.1f, 1};
const Color kEdge{0.55f, 0.55f, 0.6f, 1};
const Color kAccent{0.75f, 0.12f, 0.1f, 1};
const Color kLight{0.9f, 0.9f, 0.88f, 1};

// Center leaves the switch and shares the final return, which also catches a value outside the
// enum.
TextAlign AlignOf(engine::UiRect::Align a) {
  switch (a) {
    case engine::UiRect::Align::Left:
      return TextAlign::Left;
    case engine::UiRect::Align::Right:
      return TextAlign::Right;
    case engine::UiRect::Align::Center:
      break;
  }
  return TextAlign::Center;
}

}  // namespace

void UiPainter::Draw(const UiLayout& layout, const present::Frame* shown, std::uint64_t frame,
                     bool reduceFlashing) {
  // Stays null without a presented frame, and then no outline is drawn. If several widgets are
  // marked focused, the last one wins.
  const engine::GameObject* focused = nullptr;
  if (shown)
    for (const present::Widget& w : shown->widgets)
      if (w.focused) focused = w.target.Get();
  for (const UiNode& node : layout.Nodes()) DrawNode(node, focused, frame, reduceFlashing);
  if (shown) DrawOpenList(*shown);
}

void UiPainter::DrawNode(const UiNode& node, const engine::GameObject* focused, std::uint64_t frame,
                         bool reduceFlashing) {
  const engine::GameObject& o = *node.object;
  const Box& box = node.box;
  const auto* image = o.GetComponent<engine::Image>();
  const auto* button = o.GetComponent<engine::Button>();
  if (image && image->enabled()) {
    Color color = image->color;
    if (image->sprite().empty()) {
      canvas_.Fill(box, color);
    } else {
      const bool scream = image->sprite().starts_with("Scream/");
      if (scream && reduceFlashing) color = {color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a};
      // A scream shakes the picture unless flashing is reduced.
      Box drawn = box;
      // The offset runs from -8 to 8: frames 0, 1, 2 and 3 give -8, -5, -2 and 1, and all 17
      // values occur before it repeats. The cast to int comes before the subtraction because an
      // unsigned remainder below 8 would wrap round.
      if (scream && !reduceFlashing) drawn.x += static_cast<float>(static_cast<int>(frame * 37 % 17) - 8);
      canvas_.Sprite(image->sprite(), drawn, color, image->fillAmount);
    }
  } else if (button && button->enabled()) {
    canvas_.Fill(box, kPanel);
    canvas_.Frame(box, kEdge, 2);
  }
  // Darkens the backdrop of an unpressable button; its text is drawn later and keeps full
  // brightness.
  if (button && button->enabled() && !button->interactable) canvas_.Fill(box, {0, 0, 0, 0.55f});

  if (const auto* toggle = o.GetComponent<engine::Toggle>(); toggle && toggle->enabled()) {
    // The check box is square, at most 48 units, and centred vertically: in a box 64 high it
    // starts 8 down.
    const float side = std::min(box.h, 48.0f);
    const Box check{box.x + 6, box.y + (box.h - side) * 0.5f, side, side};
    canvas_.Fill(check, kPanel);
    canvas_.Frame(check, kEdge, 3);
    if (toggle->isOn) canvas_.Fill({check.x + 9, check.y + 9, side - 18, side - 18}, kAccent);
  }
  if (const auto* slider = o.GetComponent<engine::Slider>(); slider && slider->enabled()) {
    const float t = slider->NormalizedValue();
    const Box track{box.x, box.y + box.h * 0.5f - 5, box.w, 10};
    canvas_.Fill(track, {0.2f, 0.2f, 0.22f, 1});
    canvas_.Fill({track.x, track.y, track.w * t, track.h}, kAccent);
    const float knob = std::min(box.h, 44.0f);
    // The knob is centred on the value, so at either end half of it sticks out beyond the track.
    canvas_.Fill({box.x + box.w * t - knob * 0.5f, box.y + (box.h - knob) * 0.5f, knob, knob}, kLight);
  }
  if (const auto* dropdown = o.GetComponent<engine::Dropdown>(); dropdown && dropdown->enabled()) {
    if (!image) {
      canvas_.Fill(box, kPanel);
      canvas_.Frame(box, kEdge, 2);
    }
    // The 70 units taken from the width keep the caption clear of the arrow at the right.
    canvas_.Text(dropdown->CaptionText(), {box.x + 16, box.y, box.w - 70, box.h}, kLight,
                 std::min(box.h * 0.5f, 30.0f), TextAlign::Left, false, false);
    // The arrow: a small down-pointing wedge drawn from shrinking bars.
    for (int i = 0; i < 8; ++i)
      canvas_.Fill({box.x + box.w - 44 + i * 1.5f, box.y + box.h * 0.5f - 6 + i * 1.5f, 24 - i * 3.0f, 1.6f},
                   kLight);
  }
  if (const auto* text = o.GetComponent<engine::Text>(); text && text->enabled())
    canvas_.Text(text->text, box, text->color, static_cast<float>(text->fontSize),
                 AlignOf(node.rect->textAlign));
  // Four units outside the box, so the outline surrounds the widget without covering its edge.
  if (focused == &o) canvas_.Frame({box.x - 4, box.y - 4, box.w + 8, box.h + 8}, {1.0f, 0.85f, 0.2f, 1}, 3);
}

void UiPainter::DrawOpenList(const present::Frame& shown) {
  const present::OpenList& list = shown.list;
  if (!list.open) return;
  const Box box{list.rect.x, list.rect.y, list.rect.w, list.rect.h};
  canvas_.Fill(box, kPanel);
  for (std::uint32_t i = 0; i < list.optionCount; ++i) {
    const Box row{box.x, box.y + static_cast<float>(i) * list.rowHeight, box.w, list.rowHeight};
    if (static_cast<int>(i) == list.chosen) canvas_.Fill(row, {0.3f, 0.06f, 0.05f, 1});
    canvas_.Frame(row, {0.3f, 0.3f, 0.33f, 1}, 1);
    // Option texts sit in one array of the frame, and the list owns a run of it: with firstOption
    // 4, row 2 reads entry 6.
    canvas_.Text(std::string(shown.Text(shown.listOptions[list.firstOption + i])),
                 {row.x + 16, row.y, row.w - 32, row.h}, kLight, 28, TextAlign::Left, false, false);
  }
  // Drawn after the rows, whose fills and thin frames would otherwise cover the border.
  canvas_.Frame(box, kEdge, 2);
}

}  // namespace desktop
