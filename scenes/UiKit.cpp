// The widget makers: one object per widget, its rect, its model and its words where it has any.
#include "scenes/UiKit.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/present/CaptionStrip.h"

using engine::GameObject;

// Each maker creates a child object, gives it a rect through Place and then adds the components
// that make it a widget. Words go through Localize, which Label and MakeButton call only for a
// term that is not empty, so a caller can leave the term out and set or localize the text later.
// Sliders and toggles carry their caption as a child Label, whose position is therefore relative
// to the control and moves with it.
engine::UiRect& UiKit::Place(GameObject& object, const Rect& rect, int layer) {
  auto& r = object.AddComponent<engine::UiRect>();
  r.anchor = rect.anchor;
  r.pivot = rect.pivot;
  r.position = rect.position;
  r.size = rect.size;
  r.layer = layer;
  return r;
}

// Switching the group off hides its children with it, so a screen can be built whole and shown
// later.
GameObject& UiKit::Group(GameObject& parent, const std::string& name, bool active) {
  GameObject& group = parent.CreateChild(name);
  group.AddComponent<engine::UiRect>().blocksTaps = false;
  group.SetActive(active);
  return group;
}

GameObject& UiKit::Panel(GameObject& parent, const std::string& name, const Rect& rect,
                         const std::string& sprite, engine::Color color, int layer) {
  GameObject& panel = parent.CreateChild(name);
  Place(panel, rect, layer);
  panel.AddComponent<engine::Image>(sprite).color = color;
  return panel;
}

GameObject& UiKit::Backdrop(GameObject& parent, const std::string& name, const Rect& rect,
                            const std::string& sprite, engine::Color color, int layer) {
  GameObject& panel = Panel(parent, name, rect, sprite, color, layer);
  // Place has already added the rect, so it is changed here rather than added a second time.
  panel.GetComponent<engine::UiRect>()->blocksTaps = false;
  return panel;
}

// The component goes on the text's own object, which is where it finds the Text to fill.
engine::LocalizedText& UiKit::Localize(engine::Text& text, const std::string& term,
                                       const engine::LocalizedText::Params& params) {
  auto& localized = text.gameObject().AddComponent<engine::LocalizedText>(term);
  // Set before Apply, which fills them into the term; the other way round the first text would
  // lack its values.
  localized.params = params;
  localized.Apply();
  return localized;
}

engine::Text& UiKit::Label(GameObject& parent, const std::string& name, const std::string& term,
                           const Rect& rect, int fontSize, engine::UiRect::Align align) {
  GameObject& object = parent.CreateChild(name);
  auto& r = Place(object, rect, 0);
  // Lets a tap on a caption reach the control under it, as in a toggle's row.
  r.blocksTaps = false;
  r.textAlign = align;
  auto& label = object.AddComponent<engine::Text>();
  label.fontSize = fontSize;
  label.color = kTextColor;
  if (!term.empty()) Localize(label, term);
  return label;
}

engine::Button& UiKit::MakeButton(GameObject& parent, const std::string& name, const std::string& term,
                                  const Rect& rect, int layer) {
  // The empty sprite stands for a flat panel in the button's colour. Image, Text and Button share
  // this one object, so the panel's rect is also the area that takes the tap.
  GameObject& object = Panel(parent, name, rect, "", kButtonColor, layer);
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = kButtonFont;
  text.color = kTextColor;
  if (!term.empty()) Localize(text, term);
  return object.AddComponent<engine::Button>();
}

// The order of `options` matters: WidgetControls picks a quality by its index and a frame rate by
// its exact caption.
engine::Dropdown& UiKit::MakeDropdown(GameObject& parent, const std::string& name,
                                      std::vector<std::string> options, const Rect& rect, int layer) {
  GameObject& object = parent.CreateChild(name);
  Place(object, rect, layer);
  return object.AddComponent<engine::Dropdown>(std::move(options));
}

// The caption's right edge is anchored 32 pixels left of the track: with a width of 200 it covers
// 232 to 32 pixels left of it. The caller must keep that room free, since `rect` covers the track
// alone.
engine::Slider& UiKit::MakeSlider(GameObject& parent, const std::string& name, const std::string& captionTerm,
                                  const Rect& rect, int layer, float captionWidth) {
  GameObject& object = parent.CreateChild(name);
  Place(object, rect, layer);
  auto& slider = object.AddComponent<engine::Slider>();
  slider.minValue = 0.0f;
  slider.maxValue = 1.0f;
  // Clear of the knob, which stands half past the track's left end at 0.
  Label(object, name + "Caption", captionTerm, {{0, 0.5f}, {1, 0.5f}, {-32, 0}, {captionWidth, rect.size.y}},
        kButtonFont, engine::UiRect::Align::Right);
  return slider;
}

engine::Toggle& UiKit::MakeToggle(GameObject& parent, const std::string& name, const std::string& captionTerm,
                                  const Rect& rect, int layer) {
  GameObject& object = parent.CreateChild(name);
  Place(object, rect, layer);
  // Starts off without telling anyone; the stored state has to be shown by other code.
  auto& toggle = object.AddComponent<engine::Toggle>(false);
  // The first 64 pixels are left to the box and the caption takes the rest, so a row 300 wide has
  // 236 for its words. The row must be wider than 64.
  Label(object, name + "Caption", captionTerm, {{0, 0}, {0, 0}, {64, 0}, {rect.size.x - 64, rect.size.y}},
        kButtonFont, engine::UiRect::Align::Left);
  return toggle;
}

GameObject& UiKit::CaptionStrip(GameObject& parent, const Rect& rect, int layer) {
  GameObject& strip = parent.CreateChild("CaptionStrip");
  Place(strip, rect, layer).blocksTaps = false;
  strip.AddComponent<present::CaptionStrip>();
  return strip;
}
