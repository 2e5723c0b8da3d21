// Hears the system's pause and resume (the game sent to the background and back) for a recording.
#pragma once

#include <functional>

#include "engine/object/Component.h"

class PauseProbe : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override {
    if (heard) heard(paused);
  }

  std::function<void(bool paused)> heard;
};
