// The base of every script: lifecycle calls, invocations by name and routines, all ending with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Log;
class Scene;
class Transform;

// The lifecycle, in one place:
//  - Scene activation: for each object active in the hierarchy, in creation order, each of its components
//    gets Awake and then (if enabled) OnEnable; then every enabled component gets Start; then the first
//    frame's Update. Objects that start inactive get Awake when they are first activated.
//  - A component added later to an active object of a loaded scene gets Awake and OnEnable at once, and
//    Start after the current event or at the start of the next frame, whichever comes first.
//  - Start runs once ever, before the component's first Update, and only while it is enabled.
//  - Deactivating an object: OnDisable on the enabled components of it and its children that were active,
//    and their routines end (frames destroyed, never resumed). Reactivating: OnEnable. Invocations go on.
//  - Disabling one component: OnDisable; its routines and invocations go on.
//  - Destroy (deferred to the end of the event or frame): OnDisable if enabled and active, OnDestroy if it
//    had Awake, then its events, invocations and routines end and handles to it turn null.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Lifecycle calls: override only those a script uses, as public members.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  // Every 0.02 s of game time, as an event.
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  // A tap on the object.
  virtual void OnMouseDown() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Log& log() const;

  // Invocations by name, on game time. A delay of zero or less runs the method at once, inside the call.
  // A repeating one runs first after `delay`, then every `period` after the previous due time, so it keeps
  // its phase whatever the frame rate. They go on while the object is inactive and end with the component.
  template <class T>
  void Invoke(std::string name, float delay, void (T::*method)());
  template <class T>
  void InvokeRepeating(std::string name, float delay, float period, void (T::*method)());
  void Invoke(std::string name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
  // Cancels every pending invocation of that name (or all of them).
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Runs the routine's first step at once and keeps it until it ends, is stopped or its object goes
  // inactive or is destroyed. On an inactive object the routine is not started (0 is returned).
  RoutineId StartCoroutine(Routine routine);
  // Stopping a routine that has ended does nothing. A routine that stops itself ends at its next wait.
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;
  std::size_t RoutineCount() const { return routines_.size(); }

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineTable;
  friend class Scene;

  struct Invocation {
    std::string name;
    EventId event = kNoEvent;
    std::uint64_t serial = 0;
  };

  void Attach(GameObject& owner);
  void ScheduleInvocation(std::string name, Duration delay, Duration period, bool repeating,
                          std::function<void()> fn);
  void ScheduleRepeat(std::uint64_t serial, Duration due, Duration period,
                      std::shared_ptr<const std::function<void()>> fn);
  Invocation* FindInvocation(std::uint64_t serial);
  void DropInvocation(std::uint64_t serial);
  // Lifecycle steps driven by the object, the world and the scene.
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunStart();
  void RunDestroy();
  void EndRoutines();
  // Ends routines, invocations and events and turns handles null, just before the component is freed.
  void Teardown();

  GameObject* gameObject_ = nullptr;
  std::vector<Invocation> invocations_;
  std::vector<RoutineId> routines_;
  std::uint64_t lastInvocationSerial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableCalled_ = false;  // OnEnable was the last of OnEnable/OnDisable it got
  bool updates_ = false;
  bool fixedUpdates_ = false;
};

template <class T>
void Component::Invoke(std::string name, float delay, void (T::*method)()) {
  static_assert(std::is_base_of_v<Component, T>, "invoke a method of a component");
  T* self = static_cast<T*>(this);
  ScheduleInvocation(std::move(name), Seconds(delay), Duration{0}, false,
                     [self, method] { (self->*method)(); });
}

template <class T>
void Component::InvokeRepeating(std::string name, float delay, float period, void (T::*method)()) {
  static_assert(std::is_base_of_v<Component, T>, "invoke a method of a component");
  T* self = static_cast<T*>(this);
  ScheduleInvocation(std::move(name), Seconds(delay), Seconds(period), true,
                     [self, method] { (self->*method)(); });
}

}  // namespace engine
