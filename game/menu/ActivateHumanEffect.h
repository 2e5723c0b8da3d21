// Switches the jitter effect on at start when the "Effect human" option is on.
#pragma once

#include "engine/object/Component.h"

namespace engine {
class Jitter;
}

class ActivateHumanEffect : public engine::Component {
 public:
  engine::Jitter* EffectHuman = nullptr;

  // With the option off the jitter keeps the state scene data gave it.
  void Start() override;

 private:
  bool active() const;
};
