// Glitch strengths, the transition's fade and the scream's shake.
#include "scenes/present/EffectPresenter.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/object/Scene.h"
#include "game/menu/SceneTransition.h"
#include "scenes/TransitionBuilder.h"

namespace present {

// Collects the scene's glitch components and its transition animator, then folds their current
// state into each frame's effects. Bind keeps raw pointers into the scene, so it has to run again
// for a new scene before Present does. Present calls FadeNow, which also refreshes the fade_ that
// Present copies.
void EffectPresenter::Bind(engine::Scene& scene) {
  digital_.clear();
  analog_.clear();
  transition_ = nullptr;
  // Stands for no state read yet, so a new animator whose serial equals the old one's is still
  // looked up.
  stateSerial_ = ~0ull;
  fade_ = Fade::None;
  scene.ForEachObject([&](engine::GameObject& object) {
    for (const auto* g : object.GetComponents<engine::DigitalGlitch>()) digital_.push_back(g);
    for (const auto* g : object.GetComponents<engine::AnalogGlitch>()) analog_.push_back(g);
    if (object.GetComponent<SceneTransition>() && !transition_)
      transition_ = object.GetComponent<engine::Animator>();
  });
}

float EffectPresenter::FadeNow() {
  if (!transition_ || !transition_->isActiveAndEnabled()) return 0.0f;
  if (transition_->StateSerial() != stateSerial_) {
    stateSerial_ = transition_->StateSerial();
    fade_ = TransitionBuilder::FadeOf(*transition_);
  }
  const float length = transition_->StateLength();
  // A state without length counts as finished, which avoids dividing by zero: Closing gives full
  // black, Opening none.
  const float t = length > 0 ? std::clamp(transition_->StateTime() / length, 0.0f, 1.0f) : 1.0f;
  switch (fade_) {
    case Fade::Closing:
      return t;
    case Fade::Closed:
      return 1.0f;
    case Fade::Opening:
      return 1.0f - t;
    case Fade::None:
      break;
  }
  return 0.0f;
}

// The scream's shake stays within -8 to 8 pixels: frame 1 gives 37 % 17 - 8 = -5, frame 2 gives
// -2.
void EffectPresenter::Present(Frame& frame, bool reduceFlashing) {
  Effects& e = frame.effects;
  for (const engine::DigitalGlitch* g : digital_)
    if (g->isActiveAndEnabled()) e.digital = std::max(e.digital, g->intensity);
  for (const engine::AnalogGlitch* g : analog_) {
    if (!g->isActiveAndEnabled()) continue;
    // Each strength peaks separately, so the result may mix several components.
    e.scanLineJitter = std::max(e.scanLineJitter, g->scanLineJitter);
    e.verticalJump = std::max(e.verticalJump, g->verticalJump);
    e.horizontalShake = std::max(e.horizontalShake, g->horizontalShake);
    e.colorDrift = std::max(e.colorDrift, g->colorDrift);
  }
  e.fade = FadeNow();
  // Checked again because FadeNow returns early for an inactive animator, leaving an old fade_.
  e.transition = transition_ && transition_->isActiveAndEnabled() ? fade_ : Fade::None;
  e.reduceFlashing = reduceFlashing;
  // A scream jerks the picture sideways from frame to frame.
  if (frame.Shows(Screen::Scream) && !reduceFlashing)
    e.shake = {static_cast<float>(static_cast<int>(frame.number * 37 % 17) - 8), 0.0f};
}

}  // namespace present
