// Makes the widgets of the menu-side screens: groups, panels, labels, buttons, dropdowns, sliders, toggles.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// Every widget sits on its own object with a UiRect in the 1280 x 720 canvas (see engine/ui/UiRect.h for
// anchor, pivot and position); the frontends draw them from these models alone.
class UiKit {
 public:
  struct Rect {
    engine::Vec2 anchor;
    engine::Vec2 pivot;
    engine::Vec2 position;
    engine::Vec2 size;
  };

  // The colours the menu screens share.
  static constexpr engine::Color kButtonColor{0.1f, 0.12f, 0.12f, 0.9f};
  static constexpr engine::Color kPanelColor{0.02f, 0.02f, 0.03f, 0.92f};
  static constexpr engine::Color kTextColor{0.92f, 0.9f, 0.85f, 1.0f};
  static constexpr engine::Color kDimTextColor{0.65f, 0.63f, 0.6f, 1.0f};

  // A rect that fills its parent and lets taps through: a container that only switches its children.
  static engine::GameObject& Group(engine::GameObject& parent, const std::string& name, bool active = true);
  // An Image panel; a full-screen one is Rect{} (all zero: it fills its parent).
  static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const Rect& rect,
                                   const std::string& sprite, engine::Color color, int layer);
  // A text that does not take taps.
  static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                             const Rect& rect, int fontSize,
                             engine::UiRect::Align align = engine::UiRect::Align::Center);
  static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& label, const Rect& rect, int layer);
  static engine::Dropdown& MakeDropdown(engine::GameObject& parent, const std::string& name,
                                        std::vector<std::string> options, const Rect& rect, int layer);
  // A slider from 0 to 1 with its caption to the left of the track.
  static engine::Slider& MakeSlider(engine::GameObject& parent, const std::string& name,
                                    const std::string& caption, const Rect& rect, int layer);
  // A check box with its caption to the right, off until something shows it on.
  static engine::Toggle& MakeToggle(engine::GameObject& parent, const std::string& name,
                                    const std::string& caption, const Rect& rect, int layer);

 private:
  static engine::UiRect& Place(engine::GameObject& object, const Rect& rect, int layer);
};
