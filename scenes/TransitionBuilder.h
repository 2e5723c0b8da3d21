// Builds a scene's transition: the fade that closes before a scene change and opens after one.
#pragma once

namespace engine {
class GameObject;
}

class TransitionBuilder {
 public:
  // A full-screen fade under `canvas` with a SceneTransition and its animator: "sceneClosing" runs the
  // closing fade, whose end lets the next scene in; "sceneOpening" runs the opening fade.
  static engine::GameObject& Build(engine::GameObject& canvas, int layer);
};
