// The world's clock and frame loop: events in time order, the frame phase, deferred destroys, services.
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

#include "engine/core/RoutineTable.h"
#include "engine/core/Scheduler.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Moves a world forward one frame at a time. Advance merges the game-time queue, the real-time
// queue and the separately kept fixed step into one time order, sets both clocks to each event
// before running it, then runs the frame phase and completes pending scene loads. Calls into
// scripts happen inside a Dispatch; destroys and scene changes pile up while one is open and are
// carried out by FlushDeferred when the outermost closes. Component and destroy lists are walked
// by index and entries are nulled rather than erased, so callbacks may add or remove during a
// walk. This pointer is the current world, one per thread.
thread_local World* current = nullptr;

using Clock = Scheduler::Clock;

}  // namespace

// The world becomes current before its parts are built, so a part's constructor that asks for
// World::Current() gets this world and not the previous one.
World::World(std::uint64_t seed) : previous_(current) {
  current = this;
  scheduler_ = std::make_unique<Scheduler>();
  routines_ = std::make_unique<RoutineTable>(*this);
  log_ = std::make_unique<Log>(*this);
  random_ = std::make_unique<Random>(seed);
  platform_ = std::make_unique<Platform>();
  wallClock_ = std::make_unique<WallClock>();
  localization_ = std::make_unique<Localization>(*this);
  tweens_ = std::make_unique<Tweens>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
  World* const outer = current;
  current = this;  // teardown code (OnDestroy, per-world state) may still ask for the current world
  scenes_->UnloadAll();
  FlushDeferred();
  frameHooks_.clear();
  // Newest first; a destructor that reaches for other per-world state gets it (made again if need be).
  while (!localOrder_.empty()) {
    const std::size_t index = localOrder_.back();
    localOrder_.pop_back();
    // The slot leaves locals_ before its value is destroyed. If that destructor calls Local for
    // the same type, it finds an empty place, makes a fresh value and pushes its index on
    // localOrder_, so the loop destroys that one too.
    std::unique_ptr<LocalSlot> slot = std::move(locals_[index]);
    slot.reset();
  }
  locals_.clear();
  scenes_.reset();
  tweens_.reset();
  localization_.reset();
  wallClock_.reset();
  platform_.reset();
  random_.reset();
  routines_.reset();
  scheduler_->Clear();
  fixedStep_.booked = false;
  scheduler_.reset();
  // Released last of the parts, so whatever is torn down above can still write to the log.
  log_.reset();
  // Worlds need not be destroyed in reverse order. With A made first and B second, destroying B
  // makes A current again, while destroying A as B is current leaves B in place.
  current = outer == this ? previous_ : outer;
}

World::Entered::Entered(World* world) : outer_(current) { current = world; }

World::Entered::~Entered() { current = outer_; }

World& World::Current() {
  assert(current && "no World on this thread");
  return *current;
}

World* World::CurrentOrNull() {
  return current;
}

// Indices are shared by all worlds on all threads, hence the atomic. LocalIndex asks once per
// type, so a world whose first local has index 5 gets six slots with five of them empty.
std::size_t World::NextLocalIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// ---- Clock ----

namespace {

// Turns a span of real time into game time: 10 ms at scale 0.5 gives 5 ms. Scale 1 returns the
// count untouched, which avoids a trip through double and its rounding of very large counts.
Duration Scale(Duration real, float scale) {
  if (scale == 1.0f) return real;
  if (scale == 0.0f) return Duration{0};
  return Duration{std::llround(static_cast<double>(real.count()) * static_cast<double>(scale))};
}

// The inverse of Scale; the scale must not be 0. RunDueEvents keeps to this because at scale 0 its
// gameEnd equals gameNow_, so no event later than gameNow_ counts as due.
Duration Unscale(Duration game, float scale) {
  if (scale == 1.0f) return game;
  return Duration{std::llround(static_cast<double>(game.count()) / static_cast<double>(scale))};
}

// The scheduler's order of events: by due time, then by booking order.
bool Before(Duration due, std::uint64_t order, const Scheduler::Head& head) {
  return due != head.due ? due < head.due : order < head.order;
}

}  // namespace

void World::SetTimeScale(float scale) {
  // NaN needs its own test, since comparing it with 0 is false. The new scale applies from the
  // next turn of the loop in RunDueEvents, which reads timeScale_ afresh.
  timeScale_ = (std::isnan(scale) || scale < 0.0f) ? 0.0f : scale;
}

void World::Advance(Duration realDt) {
  // A nested call would swap the waiter lists and move the clocks underneath the frame that is
  // still running.
  if (inAdvance_) {
    log_->Error("World::Advance called from inside a frame; ignored");
    return;
  }
  inAdvance_ = true;
  ++frameCount_;
  // Waits registered from here on belong to the next frame.
  frameResumes_.swap(nextFrameWaiters_);
  // ResumeFrameWaiters emptied both frame lists last time, so each swap leaves an empty list
  // behind to collect the next frame's waiters.
  frameUntils_.swap(untilWaiters_);
  // Components added between frames start before this frame's first event.
  FlushStarts();
  // A negative dt counts as 0: the clocks stay put, but overdue events and the frame phase still
  // run.
  RunDueEvents(realNow_ + std::max(realDt, Duration{0}));
  RunFramePhase();
  {
    Dispatch dispatch(*this);
    scenes_->CompletePendingLoads();
  }
  CompactUpdaters();
  inAdvance_ = false;
}

// Runs one event per turn until neither clock has one due by realEnd. Take scale 0.5, both clocks
// at 0 and a 100 ms frame, with a game event due at 30 ms and a real event at 40 ms. The game
// event falls at real 60 ms, so the real one runs first and leaves game time at 20 ms. The
// remaining 10 ms of game time then take 20 ms of real time, and the game event runs at real 60
// ms.
void World::RunDueEvents(Duration realEnd) {
  // Most turns of this loop are fixed steps that book nothing, so the queues' heads are looked up
  // again only once the queues have changed.
  Scheduler::Head queuedGame{}, real{};
  bool hasQueuedGame = false, hasReal = false, looked = false;
  std::uint64_t seen = 0;
  for (;;) {
    if (!looked || scheduler_->Changes() != seen) {
      hasQueuedGame = scheduler_->Peek(Clock::Game, queuedGame);
      hasReal = scheduler_->Peek(Clock::Real, real);
      seen = scheduler_->Changes();
      looked = true;
    }
    // The fixed step stands in for the game queue's head when it comes first.
    const bool fixedFirst =
        fixedStep_.booked && (!hasQueuedGame || Before(fixedStep_.due, fixedStep_.order, queuedGame));
    const bool hasGame = fixedFirst || hasQueuedGame;
    const Scheduler::Head game = fixedFirst ? Scheduler::Head{fixedStep_.due, fixedStep_.order} : queuedGame;
    // Worked out again each turn, because the last event may have changed the time scale or moved
    // the clocks.
    const Duration gameEnd = gameNow_ + Scale(realEnd - realNow_, timeScale_);
    const bool gameDue = hasGame && game.due <= gameEnd;
    const bool realDue = hasReal && real.due <= realEnd;
    if (!gameDue && !realDue) break;

    // Where on the real time line the game event falls (a game time already past falls now).
    Duration gameAt = realNow_;
    if (gameDue && game.due > gameNow_) {
      // Rounding can overshoot the frame, hence the clamp. With 1 ns left at scale 0.5, Scale
      // rounds 0.5 up to 1 game ns, and Unscale turns that into 2 real ns.
      gameAt = std::clamp(realNow_ + Unscale(game.due - gameNow_, timeScale_), realNow_, realEnd);
    }
    const Duration realAt = realDue ? std::max(real.due, realNow_) : realEnd;
    const bool runGame =
        gameDue && (!realDue || gameAt < realAt || (gameAt == realAt && game.order < real.order));

    if (runGame) {
      realNow_ = gameAt;
      // Game time is set to the due time itself, not derived from real time, so no rounding error
      // builds up. The max keeps an overdue event from turning the clock back.
      gameNow_ = std::max(gameNow_, game.due);
    } else {
      Duration g = gameNow_ + Scale(realAt - realNow_, timeScale_);
      if (hasGame && game.due > gameNow_) g = std::min(g, game.due);  // never step over a game event
      gameNow_ = std::max(gameNow_, g);
      realNow_ = realAt;
    }
    const bool fixed = runGame && fixedFirst;
    // The event leaves the queue before it runs, so the callback is held here while it books or
    // cancels others.
    std::function<void()> fn = fixed ? nullptr : scheduler_->Pop(runGame ? Clock::Game : Clock::Real);
    if (fixed) fixedStep_.booked = false;
    {
      Dispatch dispatch(*this);
      if (fixed) {
        RunFixedStep();
      } else {
        fn();
      }
    }
    // The block above has closed its Dispatch, so destroys the event asked for come before these
    // Starts.
    FlushStarts();
  }
  MoveClockTo(realEnd);
}

void World::MoveClockTo(Duration real) {
  if (real <= realNow_) return;
  gameNow_ += Scale(real - realNow_, timeScale_);
  realNow_ = real;
}

// ---- Scheduler ----

EventId World::AtGameTime(Duration due, std::function<void()> fn, const Object* owner) {
  // An empty function is turned away here, since calling one would throw when the event came due.
  if (!fn) return kNoEvent;
  return scheduler_->Schedule(Clock::Game, due, std::move(fn), owner);
}

EventId World::AtRealTime(Duration due, std::function<void()> fn, const Object* owner) {
  if (!fn) return kNoEvent;
  return scheduler_->Schedule(Clock::Real, due, std::move(fn), owner);
}

EventId World::AtRealTimeAsInput(Duration due, std::function<void()> fn, const Object* owner) {
  if (!fn) return kNoEvent;
  return scheduler_->Schedule(Clock::Real, due, std::move(fn), owner, true);
}

EventId World::AfterGameTimeAsInput(Duration delay, std::function<void()> fn, const Object* owner) {
  if (!fn) return kNoEvent;
  return scheduler_->Schedule(Clock::Game, gameNow_ + delay, std::move(fn), owner, true);
}

// Read the turn before cancelling the old event; afterwards there is none to read.
std::optional<std::uint64_t> World::TurnOf(EventId id) const {
  return scheduler_->OrderOf(id);
}

EventId World::AtGameTimeInTurn(Duration due, std::function<void()> fn, const Object* owner,
                                std::uint64_t turn) {
  if (!fn) return kNoEvent;
  return scheduler_->ScheduleInTurn(Clock::Game, due, std::move(fn), owner, turn);
}

EventId World::AtRealTimeInTurn(Duration due, std::function<void()> fn, const Object* owner,
                                std::uint64_t turn) {
  if (!fn) return kNoEvent;
  return scheduler_->ScheduleInTurn(Clock::Real, due, std::move(fn), owner, turn);
}

void World::Cancel(EventId id) {
  scheduler_->Cancel(id);
}
bool World::IsPending(EventId id) const {
  return scheduler_->IsPending(id);
}
std::size_t World::PendingEventCount() const {
  return scheduler_->PendingCount() + (fixedStep_.booked ? 1 : 0);
}

// ---- Frame phase ----

int World::AddFrameHook(std::function<void()> hook) {
  frameHooks_.push_back(
      FrameHook{++lastHookId_, std::make_shared<const std::function<void()>>(std::move(hook))});
  return lastHookId_;
}

void World::RemoveFrameHook(int id) {
  for (FrameHook& hook : frameHooks_)
    if (hook.id == id) hook.fn = nullptr;  // taken out after the frame, in case one is running
  hooksDirty_ = true;
}

// One Dispatch spans the whole phase, so an object destroyed in an Update stays allocated until
// the hooks have run. Starts go first because RunUpdates skips components that have not started.
void World::RunFramePhase() {
  Dispatch dispatch(*this);
  FlushStarts();
  RunUpdates();
  ResumeFrameWaiters();
  RunFrameHooks();
}

void World::RunUpdates() {
  // Components added during this loop get their first Update next frame.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    // The conditions are tested at the moment of the call, since an earlier Update in this loop
    // may have disabled this component or deactivated its object. Null marks an entry taken out by
    // ForgetComponent.
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy()) c->Update();
  }
}

void World::ResumeFrameWaiters() {
  for (RoutineId id : frameResumes_) routines_->ResumeNextFrame(id);
  frameResumes_.clear();
  for (RoutineId id : frameUntils_) {
    // A condition that is still false goes back on the list for the next frame.
    if (!routines_->TestUntil(id)) untilWaiters_.push_back(id);
  }
  frameUntils_.clear();
}

void World::RunFrameHooks() {
  // The count is fixed up front, so a hook added by another hook first runs next frame.
  const std::size_t count = frameHooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (frameHooks_[i].fn) {
      const auto hook = frameHooks_[i].fn;  // held: the hook may add hooks and move the vector
      (*hook)();
    }
  }
  if (hooksDirty_) {
    std::erase_if(frameHooks_, [](const FrameHook& h) { return !h.fn; });
    hooksDirty_ = false;
  }
}

void World::WaitNextFrame(RoutineId routine) {
  nextFrameWaiters_.push_back(routine);
}
void World::WaitUntilTrue(RoutineId routine) {
  untilWaiters_.push_back(routine);
}

// ---- Components ----

void World::RegisterUpdate(Component& component) {
  updaters_.push_back(&component);
}

void World::RegisterFixedUpdate(Component& component) {
  fixedUpdaters_.push_back(&component);
  // One added by a FixedUpdate joins the running step's chain, which books the next step when it ends.
  if (!fixedStep_.booked && !fixedStep_.running) {
    // Steps sit on multiples of the step length, so when a component appears does not shift them.
    BookFixedStep(Duration{(gameNow_.count() / kFixedStep.count() + 1) * kFixedStep.count()});
  }
}

void World::BookFixedStep(Duration due) {
  fixedStep_.booked = true;
  fixedStep_.due = due;
  fixedStep_.order = scheduler_->TakeOrder();
}

void World::RunFixedStep() {
  if (fixedDirty_) {
    std::erase(fixedUpdaters_, nullptr);
    fixedDirty_ = false;
  }
  fixedStep_.running = true;
  const std::size_t count = fixedUpdaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdaters_[i];
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy()) c->FixedUpdate();
  }
  fixedStep_.running = false;
  if (std::any_of(fixedUpdaters_.begin(), fixedUpdaters_.end(), [](Component* c) { return c != nullptr; })) {
    // Counting from the step's own due time keeps the grid: a 100 ms frame starting at 0 at scale
    // 1 runs steps at 20, 40, 60, 80 and 100 ms. With no components left the chain ends, and
    // RegisterFixedUpdate starts it again.
    BookFixedStep(fixedStep_.due + kFixedStep);
  }
}

void World::ForgetComponent(Component& component) {
  if (component.updates_) {
    std::replace(updaters_.begin(), updaters_.end(), &component, static_cast<Component*>(nullptr));
    updatersDirty_ = true;
  }
  if (component.fixedUpdates_) {
    std::replace(fixedUpdaters_.begin(), fixedUpdaters_.end(), &component, static_cast<Component*>(nullptr));
    fixedDirty_ = true;
  }
  if (component.startQueued_) {
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component, static_cast<Component*>(nullptr));
    component.startQueued_ = false;
  }
}

void World::CompactUpdaters() {
  if (!updatersDirty_) return;
  std::erase(updaters_, nullptr);
  updatersDirty_ = false;
}

void World::QueueStart(Component& component) {
  if (component.startQueued_ || component.started_) return;
  component.startQueued_ = true;
  pendingStarts_.push_back(&component);
}

void World::FlushStarts() {
  if (pendingStarts_.empty()) return;
  Dispatch dispatch(*this);
  // Starts queued by a Start run in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (!c) continue;
    c->startQueued_ = false;
    // The slot is emptied before the call, so a FlushStarts made from inside this Start cannot
    // start the component twice.
    pendingStarts_[i] = nullptr;
    c->RunStart();
  }
  pendingStarts_.clear();
}

// ---- Destroy ----

void World::QueueDestroy(Object& object) {
  if (object.destroyQueued_ || object.destroyed_) return;
  object.destroyQueued_ = true;
  pendingDestroys_.push_back(&object);
  // Outside any dispatch the object is destroyed before this call returns, so the caller must not
  // use it afterwards.
  if (!Dispatching()) FlushDeferred();
}

void World::ForgetQueuedDestroy(Object& object) {
  std::replace(pendingDestroys_.begin(), pendingDestroys_.end(), &object, static_cast<Object*>(nullptr));
}

void World::QueueSceneChange(std::function<void()> change) {
  pendingSceneChanges_.push_back(std::move(change));
  if (!Dispatching()) FlushDeferred();
}

// Alternates between all queued destroys and one scene change, so no change begins while destroys
// are waiting. The flushing_ flag also stops recursion, because FlushDestroys opens a Dispatch
// whose closing calls back into here.
void World::FlushDeferred() {
  if (flushing_) return;  // the running flush picks up what is queued meanwhile
  flushing_ = true;
  while (!pendingDestroys_.empty() || !pendingSceneChanges_.empty()) {
    FlushDestroys();
    if (!pendingSceneChanges_.empty()) {
      auto change = std::move(pendingSceneChanges_.front());
      pendingSceneChanges_.erase(pendingSceneChanges_.begin());
      change();
    }
  }
  flushing_ = false;
}

void World::FlushDestroys() {
  Dispatch dispatch(*this);
  // The size is read each turn, so objects queued by an OnDestroy are destroyed in the same pass.
  for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
    Object* object = pendingDestroys_[i];
    if (!object) continue;
    pendingDestroys_[i] = nullptr;
    DestroyNow(*object);
  }
  pendingDestroys_.clear();
}

// An object's subtree is walked twice, so every OnDisable is made before the first OnDestroy and
// teardown code still finds its neighbours. The enableCalled_ and awoken_ flags limit the calls to
// components that had the matching earlier one. Memory is released only after both walks.
void World::DestroyNow(Object& object) {
  object.destroyQueued_ = false;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    const bool loaded = go->InLoadedScene();
    go->ForSubtree([loaded](GameObject& o) {
      if (!loaded || !o.activeInHierarchy_) return;
      for (std::size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (c.enableCalled_) c.RunDisable();
      }
    });
    go->ForSubtree([](GameObject& o) {
      for (std::size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (c.awoken_) c.RunDestroy();
      }
    });
    go->scene().FreeObject(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->enableCalled_) c->RunDisable();
    if (c->awoken_) c->RunDestroy();
    GameObject& owner = c->gameObject();
    c->Teardown();
    owner.RemoveComponent(*c);
  }
}

// ---- Notifications ----

template <class F>
void World::ForEachLiveComponent(F&& f) {
  Scene* scene = scenes_->Active();
  if (!scene) return;
  Dispatch dispatch(*this);
  // Handles first: a call may destroy or add components.
  std::vector<Handle<Component>> targets;
  scene->ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    o.ForEachComponent([&](Component& c) {
      if (c.enabled() && c.awoken_) targets.emplace_back(&c);
    });
  });
  for (const auto& target : targets) {
    Component* c = target.Get();
    // Checked again because a previous call may have destroyed, disabled or deactivated the target
    // since the handles were gathered.
    if (c && c->enabled() && c->gameObject().activeInHierarchy()) f(*c);
  }
}

void World::SendApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Tap(GameObject& target) {
  if (!target.IsAlive() || !target.activeInHierarchy() || !target.InLoadedScene()) return;
  // Holds back destroys, so target can still be read in the loop after an OnMouseDown has asked
  // for its destruction.
  Dispatch dispatch(*this);
  std::vector<Handle<Component>> targets;
  target.ForEachComponent([&](Component& c) {
    if (c.enabled() && c.awoken_) targets.emplace_back(&c);
  });
  for (const auto& t : targets) {
    Component* c = t.Get();
    if (c && c->enabled() && target.activeInHierarchy()) c->OnMouseDown();
  }
}

}  // namespace engine
