// The controls of a scene by player action: which button a press means, which object a tap hits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The scene builder lists here what it binds; players, frontends, tests and bots find their controls here
// and nowhere else. A control is in reach the way it would be on screen: a button while it is shown and
// interactable, a tap while its object is active and in view; anything under an open overlay (a kill,
// win or pause screen) is out of reach, except the controls on that overlay.
class SceneControls : public engine::Component {
 public:
  struct Control {
    std::string action;
    int index = 0;  // camera number for "camera"; 0 otherwise
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> tapTarget;
    engine::Handle<engine::GameObject> view;  // a tap reaches its object while this is active
    bool onOverlay = false;
  };

  void AddButton(std::string action, engine::Button& button, int index = 0);
  // A button of an overlay screen: reachable while shown, whatever else is open.
  void AddOverlayButton(std::string action, engine::Button& button, int index = 0);
  void AddTap(std::string action, engine::GameObject& target, engine::GameObject& view);
  // While this object is active, only overlay buttons are in reach.
  void AddOverlay(engine::GameObject& overlay);

  // The first control of the action (and index) in reach now, or null.
  const Control* Reachable(std::string_view action, int index = 0) const;
  // Presses or taps that control; false when none is in reach (nothing happens then).
  bool Perform(std::string_view action, int index = 0);
  bool OverlayOpen() const;
  const std::vector<Control>& controls() const { return controls_; }

  // Runs each time a listed control is used, however it was reached (a tap on the screen, a key, a bot
  // or Perform), after the control did its work: the action's name and index. The player's inputs are
  // recorded from here.
  engine::EventList<const std::string&, int> used;

 private:
  bool InReach(const Control& control) const;
  void Listen(engine::Button& button, const std::string& action, int index);

  std::vector<Control> controls_;
  std::vector<engine::Handle<engine::GameObject>> overlays_;
};
