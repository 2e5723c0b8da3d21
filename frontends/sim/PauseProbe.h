// Hears the system's pause and resume (the game sent to the background and back) and its focus (another
// window in front and gone) for a recording.
#pragma once

#include <functional>

#include "engine/object/Component.h"

class PauseProbe : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override {
    if (heard) heard(paused);
  }
  void OnApplicationFocus(bool focused) override {
    if (heardFocus) heardFocus(focused);
  }

  std::function<void(bool paused)> heard;
  std::function<void(bool focused)> heardFocus;
};
