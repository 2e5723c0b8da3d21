// The world's running routines: starting, waiting, resuming and ending them.
#include "engine/core/RoutineTable.h"

#include <algorithm>
#include <utility>

#include "engine/object/Component.h"

namespace engine {

RoutineTable::~RoutineTable() {
  while (!slots_.empty()) Erase(slots_.begin()->first);
}

RoutineId RoutineTable::Start(Component& owner, Routine::Handle top) {
  const RoutineId id = ++lastId_;
  top.promise().world = &world_;
  top.promise().routine = id;
  Slot& slot = slots_[id];
  slot.owner = &owner;
  slot.top = top;
  slot.at = top;
  owner.routines_.push_back(id);
  Run(id);
  return id;
}

void RoutineTable::Stop(RoutineId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  if (slot->running) {
    slot->stopped = true;
    world_.Cancel(slot->event);
    slot->event = kNoEvent;
    slot->wait = Wait::None;
    return;
  }
  Erase(id);
}

bool RoutineTable::IsRunning(RoutineId id) const {
  auto it = slots_.find(id);
  return it != slots_.end() && !it->second.stopped && !it->second.failed;
}

void RoutineTable::WaitGameTime(RoutineId id, std::coroutine_handle<> at, Duration due) {
  Slot* slot = Waitable(id, at);
  if (!slot) return;
  slot->wait = Wait::Event;
  slot->event = world_.AtGameTime(
      due, [this, id] { ResumeFromEvent(id); }, slot->owner);
}

void RoutineTable::WaitRealTime(RoutineId id, std::coroutine_handle<> at, Duration due) {
  Slot* slot = Waitable(id, at);
  if (!slot) return;
  slot->wait = Wait::Event;
  slot->event = world_.AtRealTime(
      due, [this, id] { ResumeFromEvent(id); }, slot->owner);
}

void RoutineTable::WaitNextFrame(RoutineId id, std::coroutine_handle<> at) {
  Slot* slot = Waitable(id, at);
  if (!slot) return;
  slot->wait = Wait::NextFrame;
  world_.WaitNextFrame(id);
}

void RoutineTable::WaitUntil(RoutineId id, std::coroutine_handle<> at, std::function<bool()> predicate) {
  Slot* slot = Waitable(id, at);
  if (!slot) return;
  slot->wait = Wait::Until;
  slot->until = std::move(predicate);
  world_.WaitUntilTrue(id);
}

void RoutineTable::MarkFailed(RoutineId id) {
  if (Slot* slot = Find(id)) slot->failed = true;
}

void RoutineTable::ResumeNextFrame(RoutineId id) {
  Slot* slot = Find(id);
  if (slot && slot->wait == Wait::NextFrame) Run(id);
}

bool RoutineTable::TestUntil(RoutineId id) {
  Slot* slot = Find(id);
  if (!slot || slot->wait != Wait::Until) return true;
  if (slot->running) return false;
  // The predicate may stop this routine or start others; the slot is looked up again afterwards.
  const bool holds = slot->until();
  slot = Find(id);
  if (!slot || slot->wait != Wait::Until) return true;
  if (!holds) return false;
  slot->until = nullptr;
  Run(id);
  return true;
}

RoutineTable::Slot* RoutineTable::Find(RoutineId id) {
  auto it = slots_.find(id);
  return it == slots_.end() ? nullptr : &it->second;
}

RoutineTable::Slot* RoutineTable::Waitable(RoutineId id, std::coroutine_handle<> at) {
  Slot* slot = Find(id);
  // A stopped routine waits for nothing: it is destroyed as soon as control comes back to Run.
  if (!slot || slot->stopped || slot->failed) return nullptr;
  slot->at = at;
  return slot;
}

void RoutineTable::ResumeFromEvent(RoutineId id) {
  Slot* slot = Find(id);
  if (!slot || slot->wait != Wait::Event) return;
  slot->event = kNoEvent;
  Run(id);
}

void RoutineTable::Run(RoutineId id) {
  Slot* slot = Find(id);
  if (!slot || slot->running) return;
  // Destroys asked for during the step wait until the routine is finished with (the dispatch closes last).
  World::Dispatch dispatch(world_);
  slot->running = true;
  slot->wait = Wait::None;
  slot->at.resume();
  slot = Find(id);  // still there: a running slot is never erased
  slot->running = false;
  if (slot->stopped || slot->failed || slot->top.done()) Erase(id);
}

void RoutineTable::Erase(RoutineId id) {
  auto it = slots_.find(id);
  if (it == slots_.end()) return;
  Slot slot = std::move(it->second);
  slots_.erase(it);
  world_.Cancel(slot.event);
  if (slot.owner) std::erase(slot.owner->routines_, id);
  // Destroying the frame runs destructors of its locals (nested routines included); they may call back
  // into the engine, so the slot is gone first.
  if (slot.top) slot.top.destroy();
}

}  // namespace engine
