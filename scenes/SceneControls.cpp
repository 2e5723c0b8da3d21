// Finds the control of a player action that is in reach and works it.
#include "scenes/SceneControls.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/TapSignal.h"

// Lets a player action be found by name and worked as a press or tap on the screen would work it.
// The Add methods fill the list and hook each control to the used event; Reachable searches that
// list with InReach, and Perform presses what it finds. Perform does not raise used itself: that
// comes from the press or tap, through the hooked listener.
void SceneControls::AddButton(std::string action, engine::Button& button, int index) {
  // Listen copies the name, so it has to run before the name is moved into the list.
  Listen(button, action, index);
  controls_.push_back(Control{std::move(action), index, &button, {}, {}, false});
}

void SceneControls::AddOverlayButton(std::string action, engine::Button& button, int index) {
  Listen(button, action, index);
  controls_.push_back(Control{std::move(action), index, &button, {}, {}, true});
}

void SceneControls::AddTap(std::string action, engine::GameObject& target, engine::GameObject& view) {
  auto& signal = target.AddComponent<TapSignal>();
  signal.tapped.AddListener(*this, [this, action] { used.Invoke(action, 0); });
  controls_.push_back(Control{std::move(action), 0, {}, &target, &view, false});
}

void SceneControls::Listen(engine::Button& button, const std::string& action, int index) {
  button.onClick.AddListener(*this, [this, action, index] { used.Invoke(action, index); });
}

void SceneControls::AddOverlay(engine::GameObject& overlay) {
  overlays_.emplace_back(&overlay);
}

bool SceneControls::OverlayOpen() const {
  for (const auto& overlay : overlays_) {
    if (overlay && overlay->activeInHierarchy()) return true;
  }
  return false;
}

bool SceneControls::InReach(const Control& control) const {
  if (!control.onOverlay && OverlayOpen()) return false;
  // A tap control has no button and goes on to its target and view; a button that is gone leaves
  // both of those empty, so its control is out of reach.
  if (engine::Button* button = control.button.Get()) {
    return button->interactable && button->isActiveAndEnabled();
  }
  engine::GameObject* target = control.tapTarget.Get();
  engine::GameObject* view = control.view.Get();
  return target && view && target->activeInHierarchy() && view->activeInHierarchy();
}

const SceneControls::Control* SceneControls::Reachable(std::string_view action, int index) const {
  for (const Control& control : controls_) {
    // Several controls may share a name, as the generator's two buttons do; the earliest listed
    // one in reach is taken.
    if (control.action == action && control.index == index && InReach(control)) return &control;
  }
  return nullptr;
}

bool SceneControls::Perform(std::string_view action, int index) {
  const Control* control = Reachable(action, index);
  if (!control) return false;
  // Copy the handles: the press may change the list's owner or the scene.
  const engine::Handle<engine::Button> button = control->button;
  const engine::Handle<engine::GameObject> target = control->tapTarget;
  if (engine::Button* b = button.Get()) {
    b->Click();
  } else if (engine::GameObject* t = target.Get()) {
    world().Tap(*t);
  }
  return true;
}
