// Finds the settings widget of a player action that is in reach and works it.
#include "scenes/WidgetControls.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "scenes/Languages.h"
#include "scenes/PlayerAction.h"

// Keeps a list of widgets by control name and a list of blocking objects. CanPerform and Perform
// both go through Find, which asks InReach, so an action works only on a widget the player could
// touch now. Handles are held instead of pointers, and each entry has just one of its three set,
// which is how the later code tells the kinds apart.
void WidgetControls::AddDropdown(std::string action, engine::Dropdown& dropdown) {
  widgets_.push_back(Widget{std::move(action), &dropdown, {}, {}});
}

void WidgetControls::AddSlider(std::string action, engine::Slider& slider) {
  widgets_.push_back(Widget{std::move(action), {}, &slider, {}});
}

void WidgetControls::AddToggle(std::string action, engine::Toggle& toggle) {
  widgets_.push_back(Widget{std::move(action), {}, {}, &toggle});
}

void WidgetControls::AddBlocker(engine::GameObject& blocker) {
  blockers_.emplace_back(&blocker);
}

// The same name may be listed more than once, as for two screens with the same setting: the first
// one in reach is taken and hidden ones are passed over.
const WidgetControls::Widget* WidgetControls::Find(std::string_view action) const {
  for (const Widget& widget : widgets_) {
    if (widget.action == action && InReach(widget)) return &widget;
  }
  return nullptr;
}

bool WidgetControls::InReach(const Widget& widget) const {
  for (const auto& blocker : blockers_) {
    // A blocker whose handle is empty no longer blocks anything.
    if (blocker && blocker->activeInHierarchy()) return false;
  }
  if (const engine::Dropdown* d = widget.dropdown.Get()) return d->isActiveAndEnabled();
  if (const engine::Slider* s = widget.slider.Get()) return s->isActiveAndEnabled();
  if (const engine::Toggle* t = widget.toggle.Get()) return t->isActiveAndEnabled();
  // Reached when the entry's widget is gone, which counts as out of reach.
  return false;
}

int WidgetControls::OptionFor(const engine::Dropdown& dropdown, const PlayerAction& action) {
  const int count = static_cast<int>(dropdown.options.size());
  if (action.kind == PlayerAction::Kind::Language) return Languages::IndexOf(action.option);
  if (action.kind == PlayerAction::Kind::Quality) {
    const int level = static_cast<int>(action.value);
    // With three options, levels 0 to 2 are accepted and 3 gives -1.
    return level >= 0 && level < count ? level : -1;
  }
  // A frame rate is picked by its caption, as a player reads the list.
  const std::string caption = std::to_string(static_cast<long long>(std::llround(action.value)));
  // The whole caption must match: 59.6 is rounded and finds "60", but not "60 fps".
  for (int i = 0; i < count; ++i) {
    if (dropdown.options[static_cast<std::size_t>(i)] == caption) return i;
  }
  return -1;
}

// Only a dropdown can refuse an action once it is in reach, for want of a matching option; a
// slider's value is not checked here.
bool WidgetControls::CanPerform(const PlayerAction& action) const {
  const Widget* widget = Find(action.ControlName());
  if (!widget) return false;
  if (const engine::Dropdown* d = widget->dropdown.Get()) return OptionFor(*d, action) >= 0;
  return true;
}

bool WidgetControls::Perform(const PlayerAction& action) {
  // Also makes the steps below sound: Find cannot return null there, and OptionFor gives a real
  // index.
  if (!CanPerform(action)) return false;
  // A copy: the listeners the change runs may change the scene.
  const Widget widget = *Find(action.ControlName());
  if (engine::Dropdown* d = widget.dropdown.Get()) {
    d->Choose(OptionFor(*d, action));
  } else if (engine::Slider* s = widget.slider.Get()) {
    s->SetValue(static_cast<float>(action.value));
  } else if (engine::Toggle* t = widget.toggle.Get()) {
    t->Flip();
  }
  return true;
}

std::vector<std::string> WidgetControls::Names() const {
  std::vector<std::string> names;
  for (const Widget& widget : widgets_) names.push_back(widget.action);
  return names;
}
