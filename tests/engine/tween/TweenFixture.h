// A world with a loaded scene and helpers to record what tweens do and when.
#pragma once

#include <string>
#include <vector>

#include "engine/ModelTestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace enginetest {

class TweenFixture : public ModelTestWorld {
 protected:
  engine::Tweens& tweens() { return world.tweens(); }

  // A 0 -> 1 float tween of `seconds` writing into `value`.
  engine::Tween Counter(float seconds, float from = 0.0f, float to = 1.0f) {
    return tweens().Float(from, to, seconds, [this](float v) { value = v; });
  }
  // A callback that notes the game time it ran at under `name`.
  std::function<void()> Note(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(world.GameTime().count())); };
  }
  static std::string At(std::string name, double seconds) {
    return name + "@" + std::to_string(engine::Seconds(seconds).count());
  }

  float value = -1.0f;
  std::vector<std::string> events;
};

}  // namespace enginetest
