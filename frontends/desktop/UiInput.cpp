// Widget presses: buttons click, toggles flip, sliders follow the finger, dropdowns open a list.
#include "frontends/desktop/UiInput.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace desktop {
namespace {

// A finger is broad: a tap this close to a small widget still hits it.
constexpr float kFingerSlack = 14.0f;

// Moves all four sides outward and keeps the centre: a 40 x 20 box grown by 14 becomes 68 x 48.
Box Grow(const Box& b, float by) {
  return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by};
}

// Points past either end clamp to the range, and the width counts as at least 1 so an empty box
// cannot divide by zero. With a range of 0 to 10 and a box at x 100, 200 wide, x 150 gives 2.5.
float SliderValueAt(const engine::Slider& slider, const Box& box, float x) {
  const float t = std::clamp((x - box.x) / std::max(1.0f, box.w), 0.0f, 1.0f);
  return slider.minValue + (slider.maxValue - slider.minValue) * t;
}

}  // namespace

// Presses and keyboard focus share this test, so both reach the same widgets. Only a button has
// the extra interactable condition.
bool UiInput::Interactive(const UiNode& node) {
  const engine::GameObject& o = *node.object;
  if (auto* b = o.GetComponent<engine::Button>(); b && b->enabled() && b->interactable) return true;
  if (auto* t = o.GetComponent<engine::Toggle>(); t && t->enabled()) return true;
  if (auto* s = o.GetComponent<engine::Slider>(); s && s->enabled()) return true;
  if (auto* d = o.GetComponent<engine::Dropdown>(); d && d->enabled()) return true;
  return false;
}

// Press asks this after Interactive, so switching off blocksTaps lets taps through a panel but
// does not disable a widget. An almost transparent image does not block by itself.
bool UiInput::Blocks(const UiNode& node) {
  if (!node.rect->blocksTaps) return false;
  if (const auto* image = node.object->GetComponent<engine::Image>();
      image && image->enabled() && image->color.a > 0.01f)
    return true;
  // A button that cannot be pressed still covers what is behind it.
  return node.object->GetComponent<engine::Button>() != nullptr || Interactive(node);
}

// The index is not checked against the option count; the rows hang from the box PressNode stored
// when the list opened.
Box UiInput::OptionBox(int index) const {
  return {listBox_.x, listBox_.y + index * kRowHeight, listBox_.w, kRowHeight};
}

bool UiInput::PressOpenList(float x, float y) {
  engine::Dropdown* dropdown = open_.Get();
  if (!dropdown) return false;
  const int count = static_cast<int>(dropdown->options.size());
  for (int i = 0; i < count; ++i) {
    if (OptionBox(i).Contains(x, y)) {
      // Closed before choosing, so whatever Choose sets off already finds no open list.
      open_.Reset();
      dropdown->Choose(i);
      return true;
    }
  }
  // A press anywhere else closes the list and does nothing more.
  open_.Reset();
  return true;
}

// Takes the first enabled widget in the order dropdown, slider, toggle, button. Focus moves to the
// object first, so the keyboard continues from the last press.
bool UiInput::PressNode(const UiNode& node, float x, float y) {
  engine::GameObject& o = *node.object;
  focus_ = engine::Handle<engine::GameObject>(&o);
  if (auto* dropdown = o.GetComponent<engine::Dropdown>(); dropdown && dropdown->enabled()) {
    open_ = engine::Handle<engine::Dropdown>(dropdown);
    const float height = kRowHeight * static_cast<float>(dropdown->options.size());
    // The list opens below the box, or above it when the screen ends first.
    float top = node.box.y + node.box.h;
    // With a box at y 500, 50 high, four options need 256: 550 + 256 passes 720, so the list
    // starts at 244. One too tall for the space above starts at 0 and overlaps its box.
    if (top + height > engine::UiRect::kCanvasHeight) top = std::max(0.0f, node.box.y - height);
    listBox_ = {node.box.x, top, std::max(node.box.w, 160.0f), height};
    return true;
  }
  if (auto* slider = o.GetComponent<engine::Slider>(); slider && slider->enabled()) {
    dragging_ = engine::Handle<engine::Slider>(slider);
    // Drag has no layout to consult, so it measures against the box as it stood at the press.
    dragBox_ = node.box;
    slider->SetValue(SliderValueAt(*slider, node.box, x));
    return true;
  }
  if (auto* toggle = o.GetComponent<engine::Toggle>(); toggle && toggle->enabled()) {
    toggle->Flip();
    return true;
  }
  if (auto* button = o.GetComponent<engine::Button>(); button && button->enabled() && button->interactable) {
    button->Click();
    return true;
  }
  (void)y;
  return false;
}

bool UiInput::Press(const UiLayout& layout, float x, float y, bool finger) {
  // An open list takes the press before any widget, even one drawn above it.
  if (open_) return PressOpenList(x, y);
  const auto& nodes = layout.Nodes();
  // Top first. A finger gets a second, wider look at the widgets above the first blocking panel.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->box.Contains(x, y)) continue;
    if (Interactive(*it)) return PressNode(*it, x, y);
    if (Blocks(*it)) {
      if (!finger) return true;
      // The search stops at the blocking panel, so the slack cannot reach a widget hidden beneath
      // it.
      for (auto near = nodes.rbegin(); near != it; ++near)
        if (Interactive(*near) && Grow(near->box, kFingerSlack).Contains(x, y)) return PressNode(*near, x, y);
      return true;
    }
  }
  if (finger)
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      if (Interactive(*it) && Grow(it->box, kFingerSlack).Contains(x, y)) return PressNode(*it, x, y);
  return false;
}

void UiInput::Drag(float x, float) {
  if (engine::Slider* slider = dragging_.Get()) slider->SetValue(SliderValueAt(*slider, dragBox_, x));
}

void UiInput::Release() {
  dragging_.Reset();
}

bool UiInput::CloseList() {
  if (!open_) return false;
  open_.Reset();
  return true;
}

// The pointers refer into the layout's own nodes and are good only until it is built again.
std::vector<const UiNode*> UiInput::Focusable(const UiLayout& layout) const {
  std::vector<const UiNode*> out;
  for (const UiNode& node : layout.Nodes())
    if (Interactive(node)) out.push_back(&node);
  // Reading order: top to bottom, then left to right.
  std::stable_sort(out.begin(), out.end(), [](const UiNode* a, const UiNode* b) {
    if (std::abs(a->box.y - b->box.y) > 8) return a->box.y < b->box.y;
    return a->box.x < b->box.x;
  });
  return out;
}

void UiInput::FocusNext(const UiLayout& layout, int direction) {
  const auto nodes = Focusable(layout);
  if (nodes.empty()) return;
  int at = -1;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i]->object == focus_.Get()) at = static_cast<int>(i);
  const int n = static_cast<int>(nodes.size());
  // The second remainder keeps a backward step from going negative: from 0 of 3, a step of -1
  // gives 2. With nothing focused, or a focus no longer listed, forward starts at the first and
  // backward at the last.
  const int next = at < 0 ? (direction > 0 ? 0 : n - 1) : ((at + direction) % n + n) % n;
  focus_ = engine::Handle<engine::GameObject>(nodes[static_cast<std::size_t>(next)]->object);
}

// With a list open this only closes it and chooses nothing. Otherwise it presses the widget's
// centre through PressNode, as a tap would.
bool UiInput::ActivateFocus(const UiLayout& layout) {
  if (open_) {
    open_.Reset();
    return true;
  }
  for (const UiNode* node : Focusable(layout))
    if (node->object == focus_.Get()) {
      return PressNode(*node, node->box.x + node->box.w * 0.5f, node->box.y + node->box.h * 0.5f);
    }
  return false;
}

// A slider moves by a tenth of its range, so 0 to 5 steps by 0.5; a dropdown closes its list and
// moves one option per unit of direction. Other widgets return false, leaving the key unused.
bool UiInput::NudgeFocus(const UiLayout& layout, int direction) {
  for (const UiNode* node : Focusable(layout)) {
    if (node->object != focus_.Get()) continue;
    if (auto* slider = node->object->GetComponent<engine::Slider>()) {
      slider->SetValue(slider->value + (slider->maxValue - slider->minValue) * 0.1f * direction);
      return true;
    }
    if (auto* dropdown = node->object->GetComponent<engine::Dropdown>()) {
      open_.Reset();
      dropdown->SetValue(dropdown->value + direction);
      return true;
    }
  }
  return false;
}

}  // namespace desktop
