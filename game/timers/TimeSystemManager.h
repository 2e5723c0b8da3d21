// The countdowns' one-second heartbeat, the last-save time stamp and the time the game spent closed.
#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/object/Component.h"

// The list and the offline time belong to the world, not to the manager that runs the beat: every
// manager that runs ticks the same subscribers, so two managers at once tick them twice a second.
class TimeSystemManager : public engine::Component {
 public:
  using del = engine::Multicast<>;

  // The tick subscribers, in the order added. Never cleared; entries leave only when their owner
  // removes them.
  static del& Timers();
  // How long the game was closed before this run; taken off by countdowns that check offline time.
  static engine::Duration& offline_time();

  void Start() override;

  // Sets offline_time from the last-save stamp in the store, if there is one. The process start calls
  // it right after the store is loaded and before any countdown runs on. A stamp in the future (the
  // clock was set back) counts as no time closed.
  static void GetOfflineTime();

 private:
  static void TimeGame();
  static engine::Routine Timer();
  static void AddLastSaveStamp();
};
