// One game world: the clock, the event scheduler, the frame loop and the services every script reaches.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Localization;
class Log;
class Object;
class Platform;
class Random;
class RoutineTable;
class Scheduler;
class SceneManager;
class Tweens;
class WallClock;

// Names one scheduled event; 0 is no event. Ids are never reused within a world.
using EventId = std::uint64_t;
inline constexpr EventId kNoEvent = 0;

// Names one running routine of a component; 0 is none.
using RoutineId = std::uint64_t;

// The world is driven from outside: a frontend's frame loop or a test calls Advance. Nothing in it reads a
// clock of its own, so the same inputs at the same game times give the same run at any frame rate.
//
// One Advance(dt) is one frame:
//  1. Every event that comes due within dt runs in time order, each with the clock set to its own due
//     time; events due at the same moment run in the order they were booked (a player's input after
//     all of them), whatever the time scale did in between: an event that only a change of pace moves
//     (a pause, a new time scale, the sound paused) is booked again in the turn it had (TurnOf). Game-time events follow game time, which grows by
//     timeScale times real time; real-time events follow real time. The time scale may change inside an
//     event; the next events are placed with the new scale. After each event, destroys asked for during
//     it are carried out and pending Start calls are made.
//  2. The frame phase, at the frame's end time: pending Starts, Update of every enabled component of an
//     active object that overrides Update, routines waiting for the next frame, WaitUntil conditions,
//     frame hooks (the tween library's value updates), then destroys asked for during the frame.
//  3. Scene loads that may complete now replace the active scene.
class World {
 public:
  // The new world is World::Current() for this thread until it is destroyed (the previous one returns).
  explicit World(std::uint64_t seed = 1);
  // Unloads the active scene (OnDisable and OnDestroy as for any destroy), then drops pending events,
  // the per-world state of WorldLocal and the services.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  // Makes `world` (may be none) the current one of this thread for a scope, and the one before it again
  // after: a world played in slices between the frames of another.
  class Entered {
   public:
    explicit Entered(World* world);
    explicit Entered(World& world) : Entered(&world) {}
    ~Entered();
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;

   private:
    World* outer_;
  };

  // Clock
  Duration GameTime() const { return gameNow_; }
  Duration RealTime() const { return realNow_; }
  float TimeScale() const { return timeScale_; }
  // Negative or NaN scales count as 0 (frozen).
  void SetTimeScale(float scale);
  void Advance(Duration realDt);
  void AdvanceSeconds(double realSeconds) { Advance(Seconds(realSeconds)); }
  std::uint64_t FrameCount() const { return frameCount_; }
  bool InFrame() const { return inAdvance_; }

  // Scheduler. A due time in the past runs at the next chance, with the clock left where it is. Events
  // owned by an Object are cancelled when that Object is destroyed.
  EventId AtGameTime(Duration due, std::function<void()> fn, const Object* owner = nullptr);
  EventId AtRealTime(Duration due, std::function<void()> fn, const Object* owner = nullptr);
  EventId AfterGameTime(Duration delay, std::function<void()> fn, const Object* owner = nullptr) {
    return AtGameTime(gameNow_ + delay, std::move(fn), owner);
  }
  EventId AfterRealTime(Duration delay, std::function<void()> fn, const Object* owner = nullptr) {
    return AtRealTime(realNow_ + delay, std::move(fn), owner);
  }
  // A player's input at a moment: it runs after every other event due then, however they were booked.
  // A frontend applies a tap between frames, once the world has run all that was due by then; an input
  // scheduled ahead (a replay's, a bot's, a script's) lands in the same place.
  EventId AtRealTimeAsInput(Duration due, std::function<void()> fn, const Object* owner = nullptr);
  EventId AfterGameTimeAsInput(Duration delay, std::function<void()> fn, const Object* owner = nullptr);
  // Where a pending event stands among events due at the same moment: its place in the booking order;
  // none once it has run or was cancelled. A subsystem that must move an event because the pace of its
  // clock changed books it again with the In-turn forms, in the place it had.
  std::optional<std::uint64_t> TurnOf(EventId id) const;
  EventId AtGameTimeInTurn(Duration due, std::function<void()> fn, const Object* owner, std::uint64_t turn);
  EventId AtRealTimeInTurn(Duration due, std::function<void()> fn, const Object* owner, std::uint64_t turn);
  // Cancelling an event that has run or was cancelled does nothing.
  void Cancel(EventId id);
  bool IsPending(EventId id) const;
  std::size_t PendingEventCount() const;

  // Frame-phase hooks for subsystems: run once per Advance after Update and the routine resumes, in the
  // order added. The id removes the hook again.
  int AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(int id);

  // Parts owned by the world, made in this order and destroyed in reverse.
  Log& log() { return *log_; }
  Random& random() { return *random_; }
  Platform& platform() { return *platform_; }
  WallClock& wallClock() { return *wallClock_; }
  Localization& localization() { return *localization_; }
  Tweens& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }

  // Application notifications, sent to every enabled component of every active object of the active
  // scene, in creation order.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // A tap on the object: OnMouseDown on its enabled components, if the object is active in the hierarchy.
  void Tap(GameObject& target);

  // Per-world state behind WorldLocal<T>(): made on first use, destroyed with the world (newest first).
  template <class T>
  T& Local();

  // ---- Engine internals: used by objects, components, routines and the scene manager. ----

  // While a dispatch is open, destroys are held back; closing the outermost one carries them out (and
  // scene changes asked for from inside it). Every call from the engine into script code is inside one.
  class Dispatch {
   public:
    explicit Dispatch(World& world) : world_(world) { ++world_.dispatchDepth_; }
    ~Dispatch() {
      if (--world_.dispatchDepth_ == 0) world_.FlushDeferred();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    World& world_;
  };
  bool Dispatching() const { return dispatchDepth_ > 0; }

  std::uint64_t NextObjectId() { return ++lastObjectId_; }
  void QueueDestroy(Object& object);
  void ForgetQueuedDestroy(Object& object);
  void QueueStart(Component& component);
  void RegisterUpdate(Component& component);
  void RegisterFixedUpdate(Component& component);
  void ForgetComponent(Component& component);
  // Runs pending Start calls now (scene activation does this before the first frame).
  void FlushStarts();
  // Called by the scene manager for a scene change asked for while a dispatch is open.
  void QueueSceneChange(std::function<void()> change);

  RoutineTable& routines() { return *routines_; }
  // Components listed for Update (those whose class overrides it).
  std::size_t UpdateListSize() const { return updaters_.size(); }
  Scheduler& scheduler() { return *scheduler_; }
  // Frame bookkeeping for NextFrame and WaitUntil.
  void WaitNextFrame(RoutineId routine);
  void WaitUntilTrue(RoutineId routine);

 private:
  struct LocalSlot {
    virtual ~LocalSlot() = default;
  };
  template <class T>
  struct LocalOf final : LocalSlot {
    T value{};
  };
  static std::size_t NextLocalIndex();
  template <class T>
  static std::size_t LocalIndex() {
    static const std::size_t index = NextLocalIndex();
    return index;
  }

  void RunDueEvents(Duration realEnd);
  void MoveClockTo(Duration real);
  void RunFramePhase();
  void RunUpdates();
  void ResumeFrameWaiters();
  void RunFrameHooks();
  void RunFixedStep();
  void BookFixedStep(Duration due);
  void CompactUpdaters();
  void FlushDeferred();
  void FlushDestroys();
  void DestroyNow(Object& object);
  template <class F>
  void ForEachLiveComponent(F&& f);

  Duration realNow_{};
  Duration gameNow_{};
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  bool inAdvance_ = false;
  int dispatchDepth_ = 0;
  std::uint64_t lastObjectId_ = 0;
  World* previous_ = nullptr;

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<RoutineTable> routines_;

  // Components are listed by raw pointer: ForgetComponent takes them out before they are freed, and the
  // lists are compacted between frames, so iteration never meets freed memory.
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> pendingStarts_;
  std::vector<Object*> pendingDestroys_;
  std::vector<std::function<void()>> pendingSceneChanges_;
  bool flushing_ = false;
  bool updatersDirty_ = false;
  bool fixedDirty_ = false;
  // The fixed step comes due fifty times a second, more often than everything else together, so it
  // is kept here rather than in the scheduler's queue. Its booking order comes from the scheduler:
  // among events due at the same time it runs exactly where a queued event booked then would.
  struct FixedStep {
    bool booked = false;
    bool running = false;
    Duration due{};
    std::uint64_t order = 0;
  };
  FixedStep fixedStep_;

  std::vector<RoutineId> nextFrameWaiters_;
  std::vector<RoutineId> untilWaiters_;
  std::vector<RoutineId> frameResumes_;  // this frame's share, taken at the start of Advance
  std::vector<RoutineId> frameUntils_;

  struct FrameHook {
    int id;
    // Shared, so that running one holds it without copying it (a hook may add hooks and move the
    // vector, or remove itself) and a removal only lets go of it.
    std::shared_ptr<const std::function<void()>> fn;
  };
  std::vector<FrameHook> frameHooks_;
  int lastHookId_ = 0;
  bool hooksDirty_ = false;

  std::vector<std::unique_ptr<LocalSlot>> locals_;  // by type index
  std::vector<std::size_t> localOrder_;             // creation order, for destruction

  std::unique_ptr<Log> log_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<WallClock> wallClock_;
  std::unique_ptr<Localization> localization_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<SceneManager> scenes_;
};

template <class T>
T& World::Local() {
  const std::size_t index = LocalIndex<T>();
  if (index >= locals_.size()) locals_.resize(index + 1);
  if (!locals_[index]) {
    locals_[index] = std::make_unique<LocalOf<T>>();
    localOrder_.push_back(index);
  }
  return static_cast<LocalOf<T>&>(*locals_[index]).value;
}

// The fixed physics step, in game time.
inline constexpr Duration kFixedStep = Milliseconds(20);

}  // namespace engine
