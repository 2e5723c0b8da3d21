// Judges taps, drags and keys against the frame the player saw: presses the widget under the point
// (buttons click, toggles flip, sliders follow the finger, dropdowns open a list), or sends the tap of
// the office box under it to the world. It keeps the open list, the slider being dragged and the
// keyboard's focus, which the presenter writes into the next frame. Every frontend uses it.
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "scenes/present/Frame.h"

namespace present {

class TapInput {
 public:
  // Height of one row of an open dropdown list: a touch target, as every control is.
  static constexpr float kRowHeight = kTouchTarget;
  // A finger is broad: a tap this close to a small widget still hits it.
  static constexpr float kFingerSlack = 14.0f;

  // A press at a canvas point of `shown`. True when the screen took it (a widget, or a panel that blocks
  // taps) or an office box got the tap; false when it met nothing.
  bool Press(const Frame& shown, float x, float y, bool finger);
  void Drag(float x, float y);
  void Release();

  // Keyboard: move the focus between the widgets that can be pressed, press or nudge the focused one.
  void FocusNext(const Frame& shown, int direction);
  bool ActivateFocus(const Frame& shown);
  bool NudgeFocus(const Frame& shown, int direction);
  // Escape: closes an open list first.
  bool CloseList();

  // The widget the keyboard has moved the focus to; none once a pointer has pressed since.
  const engine::GameObject* Focused() const { return focusShown_ ? focus_.Get() : nullptr; }
  const engine::Dropdown* OpenDropdown() const { return open_.Get(); }
  Rect OpenListRect() const { return listRect_; }

 private:
  bool PressWidget(const Widget& widget, float x);
  bool PressOpenList(float x, float y);
  static bool TapOffice(const Frame& shown, float x, float y);
  // The widgets that take a press, in reading order (top to bottom, then left to right).
  static std::vector<const Widget*> Focusable(const Frame& shown);
  const Widget* FocusedIn(const Frame& shown) const;

  engine::Handle<engine::Dropdown> open_;
  Rect listRect_;
  engine::Handle<engine::Slider> dragging_;
  Rect dragRect_;
  engine::Handle<engine::GameObject> focus_;
  bool focusShown_ = false;
};

}  // namespace present
