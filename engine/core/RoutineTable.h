// The world's running routines: who owns each, what it waits for, and ending them without resuming.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class Component;

// Waits are registered by routine id and looked up again when they come due, so a routine that ended in
// the meantime is simply not found: nothing ever resumes a destroyed frame.
class RoutineTable {
 public:
  explicit RoutineTable(World& world) : world_(world) {}
  ~RoutineTable();
  RoutineTable(const RoutineTable&) = delete;
  RoutineTable& operator=(const RoutineTable&) = delete;

  // Takes the frame over and runs its first step.
  RoutineId Start(Component& owner, Routine::Handle top);
  // Ends the routine: its frame is destroyed without being resumed. A routine that is running (it stopped
  // itself, or its object was deactivated from inside it) ends at its next wait.
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const { return slots_.size(); }

  // Awaitables register their waits here.
  void WaitGameTime(RoutineId id, std::coroutine_handle<> at, Duration due);
  void WaitRealTime(RoutineId id, std::coroutine_handle<> at, Duration due);
  void WaitNextFrame(RoutineId id, std::coroutine_handle<> at);
  void WaitUntil(RoutineId id, std::coroutine_handle<> at, std::function<bool()> predicate);
  void MarkFailed(RoutineId id);

  // Frame phase: resumes a routine waiting for this frame.
  void ResumeNextFrame(RoutineId id);
  // Frame phase: tests a WaitUntil; true when the entry is finished with (resumed or gone).
  bool TestUntil(RoutineId id);

 private:
  enum class Wait : std::uint8_t { None, Event, NextFrame, Until };
  struct Slot {
    Component* owner = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> at;  // where to resume: the innermost awaiting frame
    EventId event = kNoEvent;
    std::function<bool()> until;
    Wait wait = Wait::None;
    bool running = false;
    bool stopped = false;
    bool failed = false;
  };

  Slot* Find(RoutineId id);
  // Resumes the routine where it waits; ends it afterwards if it finished, failed or was stopped.
  void Run(RoutineId id);
  void Erase(RoutineId id);
  Slot* Waitable(RoutineId id, std::coroutine_handle<> at);
  void ResumeFromEvent(RoutineId id);

  World& world_;
  std::unordered_map<RoutineId, Slot> slots_;  // node based: a slot stays put while others come and go
  RoutineId lastId_ = 0;
};

}  // namespace engine
