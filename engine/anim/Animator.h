// An animator: named states with a length, triggers that switch states, and animation events in them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/object/Component.h"

namespace engine {

// Frontends draw the state by name and how far into it the animator is. States run on game time (a
// paused game holds them). An animation event is a function name at a time within a state; reaching it
// calls every callback bound to that name, the way scene data binds an animation event to a script's
// operation. A state with a follow-up state moves on to it at its end, after its events at that time.
class Animator : public Component {
 public:
  struct AnimationEvent {
    Duration time{};
    std::string function;
  };
  struct State {
    std::string name;
    Duration length{};
    std::string next;
    std::vector<AnimationEvent> events;
  };

  // Building, as scene data does.
  void AddState(std::string name, float lengthSeconds, std::string next = "");
  // An event past the state's end is taken as at its end.
  void AddEvent(std::string_view state, float timeSeconds, std::string function);
  // The trigger switches to the state from any state.
  void AddTransition(std::string trigger, std::string state);
  // Entered when the animator is enabled (and at once, if it is enabled now and in no state).
  void SetDefaultState(std::string state);
  void BindEvent(std::string function, Callback<> callback);

  // A trigger with no transition does nothing. While the animator is disabled or its object inactive,
  // the last trigger is kept and taken when it is enabled again.
  void SetTrigger(std::string_view trigger);
  // Enters a state directly (from its start); an unknown state does nothing.
  void Play(std::string_view state);

  const std::string& CurrentState() const { return current_; }
  // Seconds into the current state.
  float StateTime() const;
  // The current state's length in seconds (0 in no state): with StateTime, how far a fade has gone.
  float StateLength() const;
  // Counts state entries: frontends restart the drawn animation when it changes.
  std::uint64_t StateSerial() const { return serial_; }
  // Every trigger set, oldest first (frontends and tests read it).
  const std::vector<std::string>& TriggerHistory() const { return triggers_; }
  bool HasState(std::string_view state) const { return states_.find(state) != states_.end(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(const State& state);
  void CancelEvents();
  void Fire(const std::string& function);
  bool Running() const;

  std::map<std::string, State, std::less<>> states_;
  std::map<std::string, std::string, std::less<>> transitions_;
  std::map<std::string, Multicast<>, std::less<>> receivers_;
  std::vector<std::string> triggers_;
  std::vector<EventId> pending_;
  std::string defaultState_;
  std::string current_;
  std::string heldTrigger_;
  Duration enteredAt_{};
  std::uint64_t serial_ = 0;
  bool live_ = false;
};

}  // namespace engine
