// A second one-second heartbeat with a subscriber list of its own.
#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/object/Component.h"

class SecondsTimers : public engine::Component {
 public:
  using del = engine::Multicast<>;

  // Ticked once a second by every running beat; kept per world.
  static del& Timers();

  void Start() override;

 private:
  static void TimeGame();
  static engine::Routine Timer();
};
