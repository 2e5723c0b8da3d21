// The fade states and the animation event that ends the closing fade.
#include "scenes/TransitionBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Multicast.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/menu/SceneTransition.h"

namespace {
// Builds one object that holds a clear image, an animator and a SceneTransition, and reads the
// animator's state back as a present::Fade. Each fade names the state that follows it, Closed or
// Idle, while those two name none.
constexpr float kFadeSeconds = 1.0f;
}

engine::GameObject& TransitionBuilder::Build(engine::GameObject& canvas, int layer) {
  engine::GameObject& fade = canvas.CreateChild("SceneTransition");
  auto& rect = fade.AddComponent<engine::UiRect>();
  rect.layer = layer;
  // The rect covers the canvas, so it must let taps through to the controls under it.
  rect.blocksTaps = false;
  fade.AddComponent<engine::Image>("Fade").color = engine::Color::Clear();
  auto& animator = fade.AddComponent<engine::Animator>();
  animator.AddState("Idle", 0);
  animator.AddState(kClosing, kFadeSeconds, kClosed);
  // The event sits at the closing state's full length, so both must keep using the same constant.
  animator.AddEvent(kClosing, kFadeSeconds, "OnAnimationOver");
  animator.AddState(kClosed, 0);
  animator.AddState(kOpening, kFadeSeconds, "Idle");
  animator.AddTransition("sceneClosing", kClosing);
  animator.AddTransition("sceneOpening", kOpening);
  animator.SetDefaultState("Idle");
  auto& transition = fade.AddComponent<SceneTransition>();
  animator.BindEvent("OnAnimationOver",
                     engine::Callback<>::Bind(&transition, &SceneTransition::OnAnimationOver));
  return fade;
}

present::Fade TransitionBuilder::FadeOf(const engine::Animator& animator) {
  const std::string& state = animator.CurrentState();
  // Idle, like a name not listed here, gives None.
  return state == kClosing   ? present::Fade::Closing
         : state == kClosed  ? present::Fade::Closed
         : state == kOpening ? present::Fade::Opening
                             : present::Fade::None;
}
