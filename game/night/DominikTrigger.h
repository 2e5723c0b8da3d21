// The family call: plays a call, fades in a picture and holds a flag up for 3 seconds.
#pragma once

#include "engine/core/Routine.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

class DominikTrigger : public engine::Component {
 public:
  engine::Image* DominikIm = nullptr;
  // The call's 3-second window is open.
  static bool& femilyactive();
  engine::AudioSource* FemilyAudio = nullptr;

  void Start() override;

  // The call button; a press while a window is open does nothing.
  void FemilyButtom();
  [[nodiscard]] engine::Routine Femily();

 private:
  engine::Tween activateTween;
};
