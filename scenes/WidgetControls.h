// The settings' widgets by player action: which dropdown, slider or toggle "fps 60" or "toggle captions"
// works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class Dropdown;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

struct PlayerAction;

// The settings builders list here what they bind, next to the scene's SceneControls. A widget is in
// reach while it is shown and no blocking screen (a pause screen over the settings) is up; working it
// is what a tap or drag on it does: the dropdown chooses an option, the slider moves, the toggle flips,
// and the widget tells the listeners the scene bound to it.
class WidgetControls : public engine::Component {
 public:
  // `action` is the control name: "fps", "quality", "volume music", "toggle captions".
  void AddDropdown(std::string action, engine::Dropdown& dropdown);
  void AddSlider(std::string action, engine::Slider& slider);
  void AddToggle(std::string action, engine::Toggle& toggle);
  // While this object is active, no widget is in reach.
  void AddBlocker(engine::GameObject& blocker);

  bool CanPerform(const PlayerAction& action) const;
  bool Perform(const PlayerAction& action);
  // The control names listed, in order (help texts, tests).
  std::vector<std::string> Names() const;

 private:
  struct Widget {
    std::string action;
    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Toggle> toggle;
  };

  const Widget* Find(std::string_view action) const;
  bool InReach(const Widget& widget) const;
  // The dropdown option the action picks, or -1.
  static int OptionFor(const engine::Dropdown& dropdown, const PlayerAction& action);

  std::vector<Widget> widgets_;
  std::vector<engine::Handle<engine::GameObject>> blockers_;
};
