// Builds a scene's transition: the fade that closes before a scene change and opens after one.
#pragma once

#include "scenes/present/Frame.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class TransitionBuilder {
 public:
  // The animator's states: the picture goes black, stays black while the next scene loads, comes back.
  static constexpr const char* kClosing = "Closing";
  static constexpr const char* kClosed = "Closed";
  static constexpr const char* kOpening = "Opening";

  // A full-screen fade under `canvas` with a SceneTransition and its animator: "sceneClosing" runs the
  // closing fade, whose end lets the next scene in; "sceneOpening" runs the opening fade.
  static engine::GameObject& Build(engine::GameObject& canvas, int layer);
  // Where a transition's animator stands, by kind: the one place its state names are read.
  static present::Fade FadeOf(const engine::Animator& animator);
};
