// Animator states, transitions and animation events on the world's scheduler.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

void Animator::AddState(std::string name, float lengthSeconds, std::string next) {
  State state{name, std::max(Seconds(lengthSeconds), Duration{0}), std::move(next), {}};
  states_[std::move(name)] = std::move(state);
}

void Animator::AddEvent(std::string_view state, float timeSeconds, std::string function) {
  const auto it = states_.find(state);
  if (it == states_.end()) return;
  const Duration at = std::clamp(Seconds(timeSeconds), Duration{0}, it->second.length);
  auto& events = it->second.events;
  events.push_back({at, std::move(function)});
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

void Animator::AddTransition(std::string trigger, std::string state) {
  transitions_[std::move(trigger)] = std::move(state);
}

void Animator::SetDefaultState(std::string state) {
  defaultState_ = std::move(state);
  if (current_.empty() && Running()) Play(defaultState_);
}

void Animator::BindEvent(std::string function, Callback<> callback) {
  receivers_[std::move(function)].Add(std::move(callback));
}

// Live only between OnEnable and OnDisable: an animator set up while its scene is still being built, or
// on an object hidden before the scene starts, must not run its events yet.
bool Animator::Running() const {
  return live_;
}

void Animator::SetTrigger(std::string_view trigger) {
  triggers_.emplace_back(trigger);
  if (!Running()) {
    heldTrigger_ = std::string(trigger);
    return;
  }
  const auto it = transitions_.find(trigger);
  if (it != transitions_.end()) Play(it->second);
}

void Animator::Play(std::string_view state) {
  const auto it = states_.find(state);
  if (it != states_.end()) Enter(it->second);
}

float Animator::StateTime() const {
  if (current_.empty()) return 0.0f;
  const auto it = states_.find(current_);
  const Duration in = world().GameTime() - enteredAt_;
  return static_cast<float>(ToSeconds(it == states_.end() ? in : std::min(in, it->second.length)));
}

float Animator::StateLength() const {
  const auto it = states_.find(current_);
  return it == states_.end() ? 0.0f : static_cast<float>(ToSeconds(it->second.length));
}

void Animator::Enter(const State& state) {
  CancelEvents();
  current_ = state.name;
  enteredAt_ = world().GameTime();
  ++serial_;
  // Copies: a callback may rebuild the animator's states while its events are pending.
  for (const AnimationEvent& event : state.events) {
    pending_.push_back(world().AtGameTime(
        enteredAt_ + event.time, [this, function = event.function] { Fire(function); }, this));
  }
  if (!state.next.empty()) {
    pending_.push_back(world().AtGameTime(
        enteredAt_ + state.length, [this, next = state.next] { Play(next); }, this));
  }
}

void Animator::Fire(const std::string& function) {
  const auto it = receivers_.find(function);
  if (it != receivers_.end()) it->second.Invoke();
}

void Animator::CancelEvents() {
  for (EventId id : pending_) world().Cancel(id);
  pending_.clear();
}

void Animator::OnEnable() {
  live_ = true;
  if (!defaultState_.empty()) Play(defaultState_);
  if (!heldTrigger_.empty()) {
    const std::string trigger = std::exchange(heldTrigger_, std::string());
    if (const auto it = transitions_.find(trigger); it != transitions_.end()) Play(it->second);
  }
}

// A disabled animator stands in no state; enabling it starts again from the default state.
void Animator::OnDisable() {
  live_ = false;
  CancelEvents();
  current_.clear();
}

}  // namespace engine
