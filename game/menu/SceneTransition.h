// Changes scene behind a closing animation and plays the opening animation in the scene it leads to.
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class Animator;
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

// The next scene loads in the background and replaces this one only when the closing animation's end
// event calls OnAnimationOver; a flag carries the wish for the opening animation across the change.
class SceneTransition : public engine::Component {
 public:
  // Not used: the load shows no progress.
  engine::Text* LoadingPercentage = nullptr;
  engine::Image* LoadingProgressBar = nullptr;

  void Start() override;

  // Nothing happens without a transition in the current scene, or while its last load is still on
  // its way (a second switch would start a second load behind the same animation).
  static void SwitchToScene(const std::string& sceneName);
  // The closing animation has ended: the loaded scene may take over.
  void OnAnimationOver();

 private:
  static engine::Handle<SceneTransition>& instance();
  static bool& shouldPlayOpeningAnimation();

  engine::Animator* componentAnimator = nullptr;
  // Valid for the world's life, as the scene manager keeps every operation.
  engine::AsyncOperation* loadingSceneOperation = nullptr;
};
