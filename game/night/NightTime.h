// The night clock: one game minute per tick from midnight, shown as text, ending the night at 06 : 00 AM.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Multicast.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class Text;
}

class NightTime : public engine::Component {
 public:
  using DelTime = engine::Multicast<>;

  // Seconds of game time per game minute; a value of zero or less never starts the clock.
  float TimeToSecond = 0;
  engine::Text* TimeText = nullptr;
  // Raised once, by the tick that reaches the end of the night.
  static DelTime& onTimeEnd();
  // The clock's time of day on the first calendar day; the random event may move it between ticks.
  engine::DateTime _time;
  // The clock of the running night, set when it starts.
  static engine::Handle<NightTime>& singleton();

  // What the clock's face shows: the time of the last tick (a jump of `_time` shows at the next one).
  engine::DateTime Shown() const { return shown_; }
  // The face of a time: "03 : 15 AM".
  static std::string Face(engine::DateTime time);

  void Start() override;

  // From midnight (safeTime false) or from the kept time (true); the first tick comes at once. A clock
  // that is already running gets a second series of ticks: stop it first.
  void StartTimer(bool safeTime);
  // The time keeps its value; the part of a tick interval already passed is lost.
  void StopTimer();

 private:
  void SecondsTimer();

  engine::DateTime _maxtime;
  engine::DateTime shown_;
};
