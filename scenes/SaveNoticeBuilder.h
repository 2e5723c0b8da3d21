// Builds a scene's save notice: the strip at the top that tells the player the game cannot save.
#pragma once

namespace engine {
class GameObject;
}

class SaveNoticeBuilder {
 public:
  // Above every screen of every scene and above the transition's fade, which may be closed.
  static constexpr int kLayer = 110;

  // A strip under `canvas`, hidden until its SaveNotice shows it, never in the way of a tap. Marked as
  // the screen "SaveNotice" while it is up.
  static engine::GameObject& Build(engine::GameObject& canvas);
};
