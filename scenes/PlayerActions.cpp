// Works the control of a player action in the active scene.
#include "scenes/PlayerActions.h"

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneControls.h"
#include "scenes/WidgetControls.h"

namespace {

// Sends an action one of three ways: pause and focus go straight to the world, widget kinds to the
// active scene's WidgetControls, the rest to its SceneControls by word and camera number. The
// component is looked up on every call, so no pointer outlives a scene change. With no active
// scene or no such component, the answer is false.
SceneControls* ControlsOf(engine::World& world) {
  engine::Scene* scene = world.scenes().Active();
  return scene ? scene->FindComponent<SceneControls>() : nullptr;
}

WidgetControls* WidgetsOf(engine::World& world) {
  engine::Scene* scene = world.scenes().Active();
  return scene ? scene->FindComponent<WidgetControls>() : nullptr;
}

}  // namespace

bool PlayerActions::Perform(const PlayerAction& action) {
  using K = PlayerAction::Kind;
  if (action.kind == K::Background || action.kind == K::Foreground) {
    world_.SendApplicationPause(action.kind == K::Background);
    return true;
  }
  if (action.kind == K::Unfocus || action.kind == K::Refocus) {
    // The flag is true for the return here, while the pause call above gets true for the leaving.
    world_.SendApplicationFocus(action.kind == K::Refocus);
    return true;
  }
  if (action.OnWidget()) {
    WidgetControls* widgets = WidgetsOf(world_);
    if (!widgets) return false;
    // Named, so that it lives until the widget's Perform has returned.
    engine::World::Dispatch dispatch(world_);
    return widgets->Perform(action);
  }
  SceneControls* controls = ControlsOf(world_);
  if (!controls) return false;
  engine::World::Dispatch dispatch(world_);
  return controls->Perform(action.ControlName(), action.camera);
}

bool PlayerActions::CanPerform(const PlayerAction& action) const {
  if (PlayerAction::BySystem(action.kind)) return true;
  if (action.OnWidget()) {
    const WidgetControls* widgets = WidgetsOf(world_);
    return widgets && widgets->CanPerform(action);
  }
  SceneControls* controls = ControlsOf(world_);
  return controls && controls->Reachable(action.ControlName(), action.camera) != nullptr;
}
