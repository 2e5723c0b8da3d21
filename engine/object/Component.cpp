// The base of every script: enabling, lifecycle steps, invocations by name and routine ownership.
#include "engine/object/Component.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/RoutineTable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/services/Log.h"

namespace engine {

// Keeps a script's callbacks, timed calls and routines in step with its object. The Run methods
// update their flag before the callback, so a callback may enable or disable the component again
// and still find consistent state. Each pending invocation is an entry in invocations_ paired with
// a game-time event in the world, while routines_ holds the ids of routines run by the world's
// table. Attach must come first, since scheduling and routines reach the world through it.
Component::Component() : Object(nullptr, {}) {}

Component::~Component() {
  if (IsAlive() && gameObject_) Teardown();
}

void Component::Attach(GameObject& owner) {
  gameObject_ = &owner;
  world_ = &owner.world();
  id_ = world_->NextObjectId();
  name = owner.name;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even when no callback is due now; WakeComponents reads it once the object
  // becomes active.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !gameObject_->InLoadedScene() || !awoken_) return;
  World::Dispatch dispatch(world());
  if (enabled) {
    if (!enableCalled_) RunEnable();
    // OnEnable may have disabled the component again, so the flag is read afresh.
    if (enabled_ && !started_) world().QueueStart(*this);
  } else if (enableCalled_) {
    RunDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

Transform& Component::transform() const {
  return gameObject_->transform();
}
Scene& Component::scene() const {
  return gameObject_->scene();
}
Log& Component::log() const {
  return world().log();
}

void Component::RunAwake() {
  awoken_ = true;
  Awake();
}

// With the flag already set, an OnEnable that calls SetEnabled(false) still gets its matching
// OnDisable.
void Component::RunEnable() {
  enableCalled_ = true;
  OnEnable();
}

void Component::RunDisable() {
  enableCalled_ = false;
  OnDisable();
}

void Component::RunStart() {
  // Conditions are checked again because the component may have been disabled or deactivated since
  // its Start was queued.
  if (started_ || !enabled_ || !awoken_ || !IsAlive() || !gameObject_->activeInHierarchy()) return;
  started_ = true;
  Start();
}

void Component::RunDestroy() {
  OnDestroy();
}

void Component::EndRoutines() {
  // Stopping takes ids out of routines_, so work on a copy.
  const std::vector<RoutineId> ids = routines_;
  for (RoutineId id : ids) world().routines().Stop(id);
}

void Component::Teardown() {
  EndRoutines();
  world().ForgetComponent(*this);
  invocations_.clear();
  MarkDestroyed();
}

// ---- Invocations ----

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
  ScheduleInvocation(std::move(name), Seconds(delay), Duration{0}, false, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
  ScheduleInvocation(std::move(name), Seconds(delay), Seconds(period), true, std::move(fn));
}

void Component::ScheduleInvocation(std::string name, Duration delay, Duration period, bool repeating,
                                   std::function<void()> fn) {
  if (!fn || !IsAlive()) return;
  if (repeating && period <= Duration{0}) {
    log().Warning("InvokeRepeating \"" + name + "\" needs a period above zero; it runs once");
    repeating = false;
  }
  World::Dispatch dispatch(world());
  // A call that runs at once never enters invocations_, so IsInvoking doesn't report it. A
  // repeating call reduced to one run above can also end here.
  if (!repeating && delay <= Duration{0}) {
    fn();
    return;
  }
  // The serial identifies one invocation for its whole life: names may repeat, and a repeating
  // call gets a new event for each run.
  const std::uint64_t serial = ++lastInvocationSerial_;
  invocations_.push_back(Invocation{std::move(name), kNoEvent, serial});
  if (!repeating) {
    invocations_.back().event = world().AtGameTime(
        world().GameTime() + delay,
        [this, serial, fn = std::move(fn)] {
          // Dropped before the call, so fn sees itself as no longer pending and may invoke the
          // same name again.
          DropInvocation(serial);
          fn();
        },
        this);
    return;
  }
  // Shared so that the event booked for each run refers to one function object instead of copying
  // it.
  auto shared = std::make_shared<const std::function<void()>>(std::move(fn));
  if (delay > Duration{0}) {
    ScheduleRepeat(serial, world().GameTime() + delay, period, shared);
    return;
  }
  // Runs now; the next run is booked first, so a cancel from inside the first run stops the series.
  ScheduleRepeat(serial, world().GameTime() + period, period, shared);
  (*shared)();
}

// Due times build on the previous due time, not on the clock: a delay of 1 s and a period of 0.5 s
// give 1, 1.5, 2 and so on, even if a run comes late.
void Component::ScheduleRepeat(std::uint64_t serial, Duration due, Duration period,
                               std::shared_ptr<const std::function<void()>> fn) {
  Invocation* invocation = FindInvocation(serial);
  if (!invocation) return;
  invocation->event = world().AtGameTime(
      due,
      [this, serial, due, period, fn] {
        // Booking first stores the new event in the entry, so a CancelInvoke inside fn finds it
        // and ends the series.
        ScheduleRepeat(serial, due + period, period, fn);
        (*fn)();
      },
      this);
}

Component::Invocation* Component::FindInvocation(std::uint64_t serial) {
  for (Invocation& invocation : invocations_)
    if (invocation.serial == serial) return &invocation;
  return nullptr;
}

void Component::DropInvocation(std::uint64_t serial) {
  std::erase_if(invocations_, [serial](const Invocation& i) { return i.serial == serial; });
}

void Component::CancelInvoke(std::string_view name) {
  std::erase_if(invocations_, [&](const Invocation& i) {
    if (i.name != name) return false;
    // Erasing the entry alone would leave the booked event to fire.
    world().Cancel(i.event);
    return true;
  });
}

void Component::CancelInvoke() {
  for (const Invocation& i : invocations_) world().Cancel(i.event);
  invocations_.clear();
}

bool Component::IsInvoking(std::string_view name) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& i) { return i.name == name; });
}

bool Component::IsInvoking() const {
  return !invocations_.empty();
}

// ---- Routines ----

RoutineId Component::StartCoroutine(Routine routine) {
  // The handle is held here from now on, so the refusal below has to destroy the frame itself.
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
    log().Warning("Routine not started: \"" + name + "\" is inactive");
    handle.destroy();
    return 0;
  }
  return world().routines().Start(*this, handle);
}

void Component::StopCoroutine(RoutineId id) {
  // Ids of routines that belong to other components are ignored.
  if (std::find(routines_.begin(), routines_.end(), id) == routines_.end()) return;
  world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
  EndRoutines();
}

bool Component::IsRunning(RoutineId id) const {
  return std::find(routines_.begin(), routines_.end(), id) != routines_.end() &&
         world().routines().IsRunning(id);
}

}  // namespace engine
