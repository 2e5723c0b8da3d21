// The buy button: flashes a picture and raises a flag for the length of its own threat check.
#pragma once

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class QuorTrigger : public engine::Component {
 public:
  engine::Image* QuorrinIm = nullptr;
  // True only while the button's own threat check runs.
  static bool& buyVexlo();

  void Start() override;
  void BuyVexlo();

 private:
  engine::Tween buyTween;
};
