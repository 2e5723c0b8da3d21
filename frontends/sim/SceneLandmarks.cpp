// Finds the kill manager, the transition's animator and the cut scene of the active scene, once per scene.
#include "frontends/sim/SceneLandmarks.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/SceneTransition.h"
#include "game/night/KillerManager.h"
#include "scenes/TransitionBuilder.h"
#include "scenes/present/ScreenMark.h"

void SceneLandmarks::Refresh() {
  const engine::Scene* scene = world_.scenes().Active();
  const std::uint64_t revision = scene ? scene->Revision() : 0;
  // Without a scene the revision counts as 0, which is also the starting value, so nothing is
  // looked up then.
  if (revision == revision_) return;
  revision_ = revision;
  // Everything is cleared before the search, so a part the new scene lacks reads as absent and not
  // as the last scene's.
  killer_.Reset();
  transition_.Reset();
  // Matches no serial read so far, so Transition reads the fade afresh from the new animator.
  transitionSerial_ = ~0ull;
  cutScene_.Reset();
  if (!scene) return;
  killer_ = scene->FindComponent<KillerManager>();
  if (SceneTransition* transition = scene->FindComponent<SceneTransition>())
    transition_ = transition->gameObject().GetComponent<engine::Animator>();
  for (present::ScreenMark* mark : scene->FindComponents<present::ScreenMark>()) {
    if (mark->screen == present::Screen::CutScene) cutScene_ = &mark->gameObject();
  }
}

bool SceneLandmarks::InNight() {
  Refresh();
  return killer_ != nullptr;
}

present::Fade SceneLandmarks::Transition() {
  Refresh();
  const engine::Animator* animator = transition_.Get();
  if (!animator) return present::Fade::None;
  // The fade is worked out only when the animator has entered another state; in between, the kept
  // value answers.
  if (animator->StateSerial() != transitionSerial_) {
    transitionSerial_ = animator->StateSerial();
    fade_ = TransitionBuilder::FadeOf(*animator);
  }
  return fade_;
}

bool SceneLandmarks::CutSceneShown() {
  Refresh();
  const engine::GameObject* cutScene = cutScene_.Get();
  // Asked at each call, as the handle only says which object it is, not whether it is shown.
  return cutScene && cutScene->activeInHierarchy();
}
