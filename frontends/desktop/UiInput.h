// Turns taps and drags on the canvas into widget presses, and keeps the open dropdown and keyboard focus.
#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "frontends/desktop/UiLayout.h"

namespace desktop {

class UiInput {
 public:
  // Height of one row of an open dropdown list: about a centimetre under a finger on a phone.
  static constexpr float kRowHeight = 64.0f;

  // A press at a canvas point. True when the screen took it (a widget, or a panel that blocks taps);
  // false lets it through to the office.
  bool Press(const UiLayout& layout, float x, float y, bool finger);
  void Drag(float x, float y);
  void Release();

  // Keyboard: move the focus between the widgets that can be pressed, press or nudge the focused one.
  void FocusNext(const UiLayout& layout, int direction);
  bool ActivateFocus(const UiLayout& layout);
  bool NudgeFocus(const UiLayout& layout, int direction);
  const engine::GameObject* Focused() const { return focus_.Get(); }
  // Escape: closes an open list first.
  bool CloseList();

  const engine::Dropdown* OpenDropdown() const { return open_.Get(); }
  Box OpenListBox() const { return listBox_; }
  Box OptionBox(int index) const;

 private:
  bool PressNode(const UiNode& node, float x, float y);
  static bool Interactive(const UiNode& node);
  static bool Blocks(const UiNode& node);
  bool PressOpenList(float x, float y);
  std::vector<const UiNode*> Focusable(const UiLayout& layout) const;

  engine::Handle<engine::Dropdown> open_;
  Box listBox_;
  engine::Handle<engine::Slider> dragging_;
  Box dragBox_;
  engine::Handle<engine::GameObject> focus_;
};

}  // namespace desktop
