// Makes the widgets of every screen: groups, panels, labels, buttons, dropdowns, sliders, toggles, the
// caption strip. Every word they show is a localization term.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/LocalizedText.h"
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
// anchor, pivot and position); the frontends draw them from these models alone. A control (button,
// dropdown, slider, toggle) is at least present::kTouchTarget each way: the builders give it that room.
class UiKit {
 public:
  struct Rect {
    engine::Vec2 anchor;
    engine::Vec2 pivot;
    engine::Vec2 position;
    engine::Vec2 size;
  };

  // The colours the screens share.
  static constexpr engine::Color kButtonColor{0.1f, 0.12f, 0.12f, 0.9f};
  static constexpr engine::Color kPanelColor{0.02f, 0.02f, 0.03f, 0.92f};
  static constexpr engine::Color kTextColor{0.92f, 0.9f, 0.85f, 1.0f};
  static constexpr engine::Color kDimTextColor{0.65f, 0.63f, 0.6f, 1.0f};
  static constexpr engine::Color kAccentTextColor{0.85f, 0.3f, 0.2f, 1.0f};
  static constexpr int kButtonFont = 24;

  // A rect that fills its parent and lets taps through: a container that only switches its children.
  static engine::GameObject& Group(engine::GameObject& parent, const std::string& name, bool active = true);
  // An Image panel; a full-screen one is Rect{} (all zero: it fills its parent).
  static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const Rect& rect,
                                   const std::string& sprite, engine::Color color, int layer);
  // A panel that is only seen: taps go through it.
  static engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name, const Rect& rect,
                                      const std::string& sprite, engine::Color color, int layer);
  // A text that does not take taps, showing the localization term `term` (none: code sets the text).
  static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& term,
                             const Rect& rect, int fontSize,
                             engine::UiRect::Align align = engine::UiRect::Align::Center);
  // A button showing `term` (none: code sets or localizes its text).
  static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& term, const Rect& rect, int layer);
  static engine::Dropdown& MakeDropdown(engine::GameObject& parent, const std::string& name,
                                        std::vector<std::string> options, const Rect& rect, int layer);
  // A slider from 0 to 1 with its caption, `captionWidth` wide, to the left of the track.
  static engine::Slider& MakeSlider(engine::GameObject& parent, const std::string& name,
                                    const std::string& captionTerm, const Rect& rect, int layer,
                                    float captionWidth = 220);
  // A check box with its caption to the right, off until something shows it on; the whole row is the
  // control.
  static engine::Toggle& MakeToggle(engine::GameObject& parent, const std::string& name,
                                    const std::string& captionTerm, const Rect& rect, int layer);
  // Where the screen's captions go (present::CaptionStrip), kept clear of its controls.
  static engine::GameObject& CaptionStrip(engine::GameObject& parent, const Rect& rect, int layer);
  // Shows the term, its parameters filled in, on the Text of `text`'s object, now and whenever the
  // language changes.
  static engine::LocalizedText& Localize(engine::Text& text, const std::string& term,
                                         const engine::LocalizedText::Params& params = {});

 private:
  static engine::UiRect& Place(engine::GameObject& object, const Rect& rect, int layer);
};
