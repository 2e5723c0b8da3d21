// Routines: C++20 coroutines that wait on game time, for the next frame or for a condition.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The return type of a routine. Move-only; it owns its coroutine frame until a component starts it
// (Component::StartCoroutine) or another routine awaits it (`co_await Other();` runs it to its end).
// A routine does nothing until then.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    World* world = nullptr;
    RoutineId routine = 0;                 // the started routine this frame runs for (shared when nested)
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    bool failed = false;

    Routine get_return_object() noexcept { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Logged; the whole routine (nested ones included) ends.
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine from another one runs it inside the awaiting routine until it ends; it shares the
  // awaiting routine's lifetime (ended with it).
  struct Awaiter {
    Handle nested;
    bool await_ready() const noexcept { return !nested || nested.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  // Taken over by the routine table when a component starts the routine.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits this many seconds of game time (frozen while the time scale is 0); resumes as an event at exactly
// the due time, whatever the frame rate. Zero or less resumes at the next event chance.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The same on real time, which the time scale does not touch.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the frame phase of the next Advance.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Goes on at once if the condition holds; otherwise tests it once per frame, in the frame phase, and
// resumes the routine in the first frame it holds.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
