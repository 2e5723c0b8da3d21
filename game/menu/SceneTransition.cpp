// Changes scene behind a closing animation and plays the opening animation in the scene it leads to.
#include "game/menu/SceneTransition.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Multicast.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "game/night/StaticReset.h"

namespace {

// Start puts the scene's transition into a world-local slot, where the static SwitchToScene finds
// it. SwitchToScene triggers the closing animation and begins a load that may not activate yet;
// OnAnimationOver then raises the opening flag and releases that load. The next transition to
// start consumes the flag.
struct SceneTransitionState {
  engine::Handle<SceneTransition> instance;
  // Not reset by the hub: it carries the opening animation into the next scene.
  bool shouldPlayOpeningAnimation = false;
  engine::Callback<> clearInstance;  // one callback shared by every transition
};

SceneTransitionState& State() {
  return engine::WorldLocal<SceneTransitionState>();
}

}  // namespace

engine::Handle<SceneTransition>& SceneTransition::instance() {
  return State().instance;
}

bool& SceneTransition::shouldPlayOpeningAnimation() {
  return State().shouldPlayOpeningAnimation;
}

void SceneTransition::Start() {
  auto& state = State();
  state.instance = this;
  // Built on the first Start in a world and registered again by later ones; it captures no
  // transition, since it looks the slot up when it runs.
  if (state.clearInstance.Empty())
    state.clearInstance = engine::Callback<>::Shared([] { State().instance.Reset(); });
  StaticReset::Register(state.clearInstance);
  componentAnimator = gameObject().GetComponent<engine::Animator>();
  // The flag drops even when there is no animator, so the opening cannot carry over to a later
  // scene.
  if (state.shouldPlayOpeningAnimation) {
    if (componentAnimator) componentAnimator->SetTrigger("sceneOpening");
    state.shouldPlayOpeningAnimation = false;
  }
}

void SceneTransition::SwitchToScene(const std::string& sceneName) {
  SceneTransition* transition = instance().Get();
  if (!transition) return;
  // The pointer is not cleared after a load, so isDone tells a finished one from one that still
  // blocks.
  if (transition->loadingSceneOperation && !transition->loadingSceneOperation->isDone()) {
    transition->log().Info(fmt::format("SceneTransition: already changing scene to {}; {} is ignored",
                                       transition->loadingSceneOperation->sceneName(), sceneName));
    return;
  }
  if (transition->componentAnimator) transition->componentAnimator->SetTrigger("sceneClosing");
  engine::AsyncOperation& load = transition->world().scenes().LoadAsync(sceneName);
  load.allowSceneActivation = false;
  transition->loadingSceneOperation = &load;
}

void SceneTransition::OnAnimationOver() {
  // Without a pending load the flag must stay down, or the next Start would play an opening for no
  // change.
  if (!loadingSceneOperation || loadingSceneOperation->isDone()) return;
  shouldPlayOpeningAnimation() = true;
  loadingSceneOperation->allowSceneActivation = true;
}
