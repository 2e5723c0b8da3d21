// Routines: the promise's final step and the awaitables that register waits with the world.
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/RoutineTable.h"
#include "engine/services/Log.h"

namespace engine {

// Connects coroutine frames to the world's routine table. A nested frame takes over the world and
// routine id of the frame awaiting it, so its waits register under the started routine but resume
// the innermost frame. On a normal end control passes straight to the awaiting frame; otherwise it
// returns to whoever resumed the routine.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation && !p.failed) return p.continuation;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  // Set even without a world, since the final step reads it to keep the awaiting routine from
  // carrying on.
  failed = true;
  if (!world) return;
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  world->log().Error("Routine ended by an exception: " + what);
  world->routines().MarkFailed(routine);
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle awaiting) noexcept {
  auto& p = nested.promise();
  p.world = awaiting.promise().world;
  p.routine = awaiting.promise().routine;
  p.continuation = awaiting;
  return nested;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  const auto& p = h.promise();
  // A frame with no world or id registers no wait and simply stays suspended.
  if (!p.world || !p.routine) return;
  p.world->routines().WaitGameTime(p.routine, h, p.world->GameTime() + Seconds(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  const auto& p = h.promise();
  if (!p.world || !p.routine) return;
  p.world->routines().WaitRealTime(p.routine, h, p.world->RealTime() + Seconds(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const {
  const auto& p = h.promise();
  if (!p.world || !p.routine) return;
  p.world->routines().WaitNextFrame(p.routine, h);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  const auto& p = h.promise();
  if (!p.world || !p.routine) return;
  p.world->routines().WaitUntil(p.routine, h, std::move(predicate));
}

}  // namespace engine
