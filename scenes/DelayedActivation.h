// Brings an object into play a set time into the scene: what an editor's timeline would do.
#pragma once

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class DelayedActivation : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  float seconds = 0;  // of game time after this object's first frame

  void Start() override;
};
