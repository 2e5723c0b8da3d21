// Widget presses and office taps from the frame that was drawn, with the list, drag and focus they leave.
#include "scenes/present/TapInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "scenes/present/OfficeRay.h"

namespace present {
namespace {

// Resolves pointer presses and keyboard moves against the widgets of a drawn frame, keeping
// handles to the open dropdown, the dragged slider and the focused object between calls. Press
// tries an open list first, then the widgets from the top, and the office last. It and
// ActivateFocus both end in PressWidget, which acts on the live component behind the record. A
// slider press starts a drag that Drag continues until Release.
Rect Grow(const Rect& r, float by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

float SliderValueAt(const engine::Slider& slider, const Rect& rect, float x) {
  // The width is taken as at least 1, so an empty track cannot divide by zero. With a track at
  // 100, 200 wide, and a range of 0 to 10, x = 150 gives t = 0.25 and the value 2.5; points past
  // the ends give the range's ends.
  const float t = std::clamp((x - rect.x) / std::max(1.0f, rect.w), 0.0f, 1.0f);
  return slider.minValue + (slider.maxValue - slider.minValue) * t;
}

// A slider's knob stands half past either end of its track, and all of it can be grabbed.
Rect HitBox(const Widget& w) {
  if (w.kind != WidgetKind::Slider) return w.rect;
  const float overhang = std::min(kSliderKnob, w.rect.h) * 0.5f;
  return {w.rect.x - overhang, w.rect.y, w.rect.w + 2 * overhang, w.rect.h};
}

// A widget that fails here can still stop a press from reaching what lies under it, through
// blocksTaps in Press.
bool Pressable(const Widget& w) {
  return w.interactable && w.kind != WidgetKind::Panel && w.kind != WidgetKind::Label;
}

template <class T>
T* Part(const Widget& w) {
  engine::GameObject* object = w.target.Get();
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

bool TapInput::PressOpenList(float x, float y) {
  engine::Dropdown* dropdown = open_.Get();
  // Cleared before the rows are searched, so a choice and a miss both leave the list closed.
  open_.Reset();
  if (!dropdown) return false;
  const int count = static_cast<int>(dropdown->options.size());
  for (int i = 0; i < count; ++i)
    if (Rect{listRect_.x, listRect_.y + i * kRowHeight, listRect_.w, kRowHeight}.Contains(x, y)) {
      dropdown->Choose(i);
      return true;
    }
  // A press anywhere else closes the list and does nothing more.
  return true;
}

// The widget as the player saw it: a target that has gone since took the press and does nothing.
bool TapInput::PressWidget(const Widget& widget, float x) {
  // The pressed widget becomes the focus even though Press has hidden the ring, so the next
  // FocusNext moves on from it.
  focus_ = widget.target;
  switch (widget.kind) {
    case WidgetKind::Dropdown:
      if (auto* dropdown = Part<engine::Dropdown>(widget)) {
        open_ = engine::Handle<engine::Dropdown>(dropdown);
        const float height = kRowHeight * static_cast<float>(dropdown->options.size());
        // The list opens below the box, or above it when the screen ends first.
        float top = widget.rect.y + widget.rect.h;
        // A list too tall for the space above the box starts at the canvas top and may cover the
        // box.
        if (top + height > kCanvasHeight) top = std::max(0.0f, widget.rect.y - height);
        listRect_ = {widget.rect.x, top, std::max(widget.rect.w, 160.0f), height};
      }
      return true;
    case WidgetKind::Slider:
      if (auto* slider = Part<engine::Slider>(widget)) {
        dragging_ = engine::Handle<engine::Slider>(slider);
        // Drag measures against the track as it was when pressed, so a widget that moves meanwhile
        // does not shift the value under a still finger.
        dragRect_ = widget.rect;
        slider->SetValue(SliderValueAt(*slider, widget.rect, x));
      }
      return true;
    case WidgetKind::Toggle:
      if (auto* toggle = Part<engine::Toggle>(widget)) toggle->Flip();
      return true;
    case WidgetKind::Button:
      if (auto* button = Part<engine::Button>(widget)) button->Click();
      return true;
    case WidgetKind::Panel:
    case WidgetKind::Label:
      break;
  }
  return false;
}

bool TapInput::TapOffice(const Frame& shown, float x, float y) {
  if (!shown.view.present) return false;
  const TapBox* box = OfficeRay::Through(shown.view, x, y).Nearest(shown);
  if (!box) return false;
  // A box whose target has gone still counts as hit: the tap is used up and nothing happens.
  if (engine::GameObject* target = box->target.Get()) target->world().Tap(*target);
  return true;
}

bool TapInput::Press(const Frame& shown, float x, float y, bool finger) {
  // A pointer's press leaves no focus ring behind: the ring is the keyboard's.
  focusShown_ = false;
  if (open_) return PressOpenList(x, y);
  const auto& widgets = shown.widgets;
  const auto hits = [&](const Widget& w, float slack) {
    return Pressable(w) && Grow(HitBox(w), slack).Contains(x, y);
  };
  // Top first. A finger gets a second, wider look at the widgets above the first blocking panel.
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    if (hits(*it, 0)) return PressWidget(*it, x);
    if (!it->rect.Contains(x, y) || !it->blocksTaps) continue;
    if (!finger) return true;
    // Stops short of the blocking widget, so the slack cannot reach through it to something
    // underneath.
    for (auto near = widgets.rbegin(); near != it; ++near)
      if (hits(*near, kFingerSlack)) return PressWidget(*near, x);
    return true;
  }
  // Reached when no blocking widget lies under the point. A near miss on a widget therefore wins
  // over an office box directly under the finger.
  if (finger)
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
      if (hits(*it, kFingerSlack)) return PressWidget(*it, x);
  return TapOffice(shown, x, y);
}

void TapInput::Drag(float x, float) {
  if (engine::Slider* slider = dragging_.Get()) slider->SetValue(SliderValueAt(*slider, dragRect_, x));
}

void TapInput::Release() {
  dragging_.Reset();
}

bool TapInput::CloseList() {
  if (!open_) return false;
  open_.Reset();
  return true;
}

std::vector<const Widget*> TapInput::Focusable(const Frame& shown) {
  std::vector<const Widget*> out;
  for (const Widget& w : shown.widgets)
    if (Pressable(w)) out.push_back(&w);
  std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) {
    if (std::abs(a->rect.y - b->rect.y) > 8) return a->rect.y < b->rect.y;
    return a->rect.x < b->rect.x;
  });
  return out;
}

const Widget* TapInput::FocusedIn(const Frame& shown) const {
  // After a pointer press the stored focus remains but is not reported here, so ActivateFocus and
  // NudgeFocus find no widget until FocusNext shows it again.
  if (!focus_ || !focusShown_) return nullptr;
  for (const Widget& w : shown.widgets)
    if (Pressable(w) && w.target == focus_) return &w;
  return nullptr;
}

void TapInput::FocusNext(const Frame& shown, int direction) {
  const auto widgets = Focusable(shown);
  if (widgets.empty()) return;
  int at = -1;
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (widgets[i]->target == focus_ && focus_) at = static_cast<int>(i);
  const int n = static_cast<int>(widgets.size());
  // Without a current widget, forward starts at the first and backward at the last. Adding n
  // before the second remainder keeps the index from being negative: with four widgets, stepping
  // back from 0 gives -1, then 3.
  const int next = at < 0 ? (direction > 0 ? 0 : n - 1) : ((at + direction) % n + n) % n;
  focus_ = widgets[static_cast<std::size_t>(next)]->target;
  focusShown_ = true;
}

bool TapInput::ActivateFocus(const Frame& shown) {
  // With a list open the key only closes it; no option is chosen and the focused widget is not
  // pressed.
  if (CloseList()) return true;
  const Widget* widget = FocusedIn(shown);
  return widget && PressWidget(*widget, widget->rect.x + widget->rect.w * 0.5f);
}

bool TapInput::NudgeFocus(const Frame& shown, int direction) {
  const Widget* widget = FocusedIn(shown);
  if (!widget) return false;
  if (auto* slider = widget->kind == WidgetKind::Slider ? Part<engine::Slider>(*widget) : nullptr) {
    // One nudge is a tenth of the range: on a slider from 0 to 10 at 4, direction -1 asks for 3.
    slider->SetValue(slider->value + (slider->maxValue - slider->minValue) * 0.1f * direction);
    return true;
  }
  if (auto* dropdown = widget->kind == WidgetKind::Dropdown ? Part<engine::Dropdown>(*widget) : nullptr) {
    open_.Reset();
    dropdown->SetValue(dropdown->value + direction);
    return true;
  }
  return false;
}

}  // namespace present
