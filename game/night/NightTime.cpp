// The night clock's start, ticks and end, and its per-world slot and end event.
#include "game/night/NightTime.h"

#include <fmt/format.h>

#include "engine/core/WorldLocal.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/night/StaticReset.h"

namespace {

struct NightTimeState {
  engine::Handle<NightTime> singleton;
  NightTime::DelTime onTimeEnd;
  // Shared by every clock of this world: made once, registered with the reset hub once.
  engine::Callback<> clearSingleton = engine::Callback<>::Shared([] { NightTime::singleton().Reset(); });
  engine::Callback<> clearTimeEnd = engine::Callback<>::Shared([] { NightTime::onTimeEnd().Clear(); });
};

NightTimeState& State() {
  return engine::WorldLocal<NightTimeState>();
}

}  // namespace

NightTime::DelTime& NightTime::onTimeEnd() {
  return State().onTimeEnd;
}

engine::Handle<NightTime>& NightTime::singleton() {
  return State().singleton;
}

std::string NightTime::Face(engine::DateTime time) {
  return fmt::format("{:02} : {:02} AM", time.Hour(), time.Minute());
}

void NightTime::Start() {
  singleton() = this;
  _maxtime = _maxtime.AddHours(6);
  StartTimer(false);
  StaticReset::Register(State().clearSingleton);
  StaticReset::Register(State().clearTimeEnd);
}

void NightTime::StartTimer(bool safeTime) {
  if (!safeTime) _time = engine::DateTime::MinValue();
  if (!(TimeToSecond > 0)) {
    // A zero period would tick forever within one instant; the scene data is wrong, so the clock stays.
    log().Warning(fmt::format(
        "NightTime: TimeToSecond is {} (must be greater than zero); the clock does not start", TimeToSecond));
    return;
  }
  InvokeRepeating("SecondsTimer", 0, TimeToSecond, &NightTime::SecondsTimer);
}

void NightTime::StopTimer() {
  CancelInvoke("SecondsTimer");
}

void NightTime::SecondsTimer() {
  _time = _time.AddMinutes(1);
  // A jump forward can carry the time past the end; the face stops at six, where the night ends.
  shown_ = _time < _maxtime ? _time : _maxtime;
  if (TimeText) TimeText->text = Face(shown_);
  if (_time >= _maxtime) {
    StopTimer();
    if (!onTimeEnd().Empty()) onTimeEnd().Invoke();
  }
}
