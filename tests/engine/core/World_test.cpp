// Tests of the world's clock, its event order across game and real time, and the frame loop.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/object/Handle.h"
#include "engine/services/Log.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;
using testing::Recorder;

// Game time adds up as 1 s at scale 1, 0.5 s from the second at scale 0.5 and nothing from the 3 s
// at scale 0, so it ends at 1.5 s while real time reaches 1 + 1 + 3 = 5 s.
TEST(WorldClock, GameTimeGrowsByTheTimeScaleTimesRealTime) {
  World world;
  world.Advance(Seconds(1));
  EXPECT_EQ(world.GameTime(), Seconds(1));
  world.SetTimeScale(0.5f);
  world.Advance(Seconds(1));
  EXPECT_EQ(world.GameTime(), Seconds(1.5));
  world.SetTimeScale(0);
  world.Advance(Seconds(3));
  EXPECT_EQ(world.GameTime(), Seconds(1.5));
  EXPECT_EQ(world.RealTime(), Seconds(5));
}

// A scale of -2 reads back as 0. NaN compares false with every number, so a plain "below zero"
// check would let it through; here a second of real time after it must still add no game time.
TEST(WorldClock, NegativeAndNanTimeScalesFreezeTheGame) {
  World world;
  world.SetTimeScale(-2.0f);
  EXPECT_EQ(world.TimeScale(), 0.0f);
  world.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  world.Advance(Seconds(1));
  EXPECT_EQ(world.GameTime(), Duration{0});
}

TEST(WorldClock, ANegativeFrameLengthLeavesTheClockAlone) {
  World world;
  world.Advance(Seconds(1));
  // The negative frame adds no real time but still counts as a frame, so the count is 2 while the
  // clock stays at 1 s.
  world.Advance(Seconds(-1));
  EXPECT_EQ(world.RealTime(), Seconds(1));
  EXPECT_EQ(world.FrameCount(), 2u);
}

TEST(WorldScheduler, EventsRunInTimeOrderEachWithTheClockAtItsOwnDueTime) {
  World world;
  std::vector<std::pair<int, Duration>> ran;
  // The events are booked as 3, 1, 2 so that booking order and due order differ. One frame covers
  // all three, yet each callback must read 100, 200 or 300 ms, not the frame's end. The index is
  // captured by value because the loop variable is gone by the time the callbacks run.
  for (int i : {3, 1, 2}) {
    world.AtGameTime(Milliseconds(100 * i), [&, i] { ran.emplace_back(i, world.GameTime()); });
  }
  world.Advance(Seconds(1));
  ASSERT_EQ(ran.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ran[i].first, i + 1);
    EXPECT_EQ(ran[i].second, Milliseconds(100 * (i + 1)));
  }
  EXPECT_EQ(world.GameTime(), Seconds(1));
}

TEST(WorldScheduler, EventsDueAtTheSameTimeRunInTheOrderTheyWereScheduled) {
  World world;
  std::string order;
  for (char c : std::string("abcde")) world.AtGameTime(Seconds(0.5), [&, c] { order += c; });
  world.Advance(Seconds(1));
  EXPECT_EQ(order, "abcde");
}

// Worked through: "0" is alone at 0.25 s. At 0.5 s "a" and "c" run in booking order although one
// is booked in game time and the other in real time, then "b", which "a" books on the spot and so
// comes after "c". The inputs "1" and "2" were booked first but run last, in their own booking
// order.
TEST(WorldScheduler, AnInputRunsAfterEveryOtherEventDueAtItsMomentHoweverTheyWereBooked) {
  World world;
  std::string order;
  world.AtRealTimeAsInput(Seconds(0.5), [&] { order += "1"; });
  world.AfterGameTimeAsInput(Seconds(0.5), [&] { order += "2"; });
  world.AtGameTime(Seconds(0.5), [&] {
    order += "a";
    // Booked by an earlier event at the same moment, and still before the inputs.
    world.AfterGameTime(Duration{0}, [&] { order += "b"; });
  });
  world.AtRealTime(Seconds(0.5), [&] { order += "c"; });
  world.AtRealTime(Seconds(0.25), [&] { order += "0"; });
  world.Advance(Seconds(1));
  EXPECT_EQ(order, "0acb12");
}

// An event moved only by a change of pace (the tween library and the audio sources move theirs across a
// pause) is booked again in its own turn: it runs before the events first booked after it.
TEST(WorldScheduler, AnEventBookedAgainInItsTurnRunsBeforeThoseBookedAfterIt) {
  World world;
  std::string order;
  const EventId a = world.AtGameTime(Seconds(1), [&] { order += "a"; });
  world.AtGameTime(Seconds(1), [&] { order += "b"; });
  // The turn has to be read before the cancel, since a cancelled event no longer has one. Booked
  // again without it, "a" would queue up behind "b" and the order would be "bac".
  const std::optional<std::uint64_t> turn = world.TurnOf(a);
  ASSERT_TRUE(turn);
  world.Cancel(a);
  EXPECT_FALSE(world.TurnOf(a)) << "a cancelled event has no turn";
  world.AtGameTimeInTurn(Seconds(1), [&] { order += "a"; }, nullptr, *turn);
  world.AtGameTime(Seconds(1), [&] { order += "c"; });
  world.Advance(Seconds(2));
  EXPECT_EQ(order, "abc");
}

// The end of a frame belongs to that frame: an event due at 0.5 s is not left over for the next
// one.
TEST(WorldScheduler, AnEventDueExactlyAtTheFrameEndRunsInThatFrame) {
  World world;
  bool ran = false;
  world.AtGameTime(Seconds(0.5), [&] { ran = true; });
  world.Advance(Seconds(0.5));
  EXPECT_TRUE(ran);
}

TEST(WorldScheduler, EventsScheduledInsideAnEventRunInTheSameFrameWhenDue) {
  World world;
  std::vector<Duration> times;
  // A std::function rather than a plain lambda, because the step has to name itself to book the
  // next one. Each 100 ms delay counts from the running event's own time, so all five steps fall
  // at 100 to 500 ms inside a single 10 s frame; the size check ends the chain.
  std::function<void()> step = [&] {
    times.push_back(world.GameTime());
    if (times.size() < 5) world.AfterGameTime(Milliseconds(100), step);
  };
  world.AfterGameTime(Milliseconds(100), step);
  world.Advance(Seconds(10));
  ASSERT_EQ(times.size(), 5u);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], Milliseconds(100 * (i + 1)));
}

TEST(WorldScheduler, ATimeScaleChangedInsideAnEventPlacesTheLaterEventsWithTheNewScale) {
  World world;
  Duration realAtSecond{};
  world.AtGameTime(Seconds(1), [&] { world.SetTimeScale(0.5f); });
  world.AtGameTime(Seconds(2), [&] { realAtSecond = world.RealTime(); });
  world.Advance(Seconds(10));
  EXPECT_EQ(realAtSecond, Seconds(3));  // 1 s at scale 1, then 1 s of game time at half speed
  // The 9 s of the frame left after the change run at half speed and give 4.5 s of game time.
  EXPECT_EQ(world.GameTime(), Seconds(1) + Seconds(4.5));
}

TEST(WorldScheduler, ATimeScaleOfZeroHoldsGameEventsButRealTimeEventsRun) {
  World world;
  world.SetTimeScale(0);
  bool gameRan = false, realRan = false;
  world.AtGameTime(Seconds(0.1), [&] { gameRan = true; });
  world.AtRealTime(Seconds(0.1), [&] { realRan = true; });
  world.Advance(Seconds(1));
  EXPECT_FALSE(gameRan);
  EXPECT_TRUE(realRan);
  // Game time is still 0 here, so one frame of 0.1 s brings it exactly to the held event's due
  // time.
  world.SetTimeScale(1);
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(gameRan);
}

// Each callback notes the other clock. At half speed the game event due at 1 s falls at 2 s of
// real time, between the real-time events at 1.5 s and 2.5 s, which see game times of 0.75 s and
// 1.25 s.
TEST(WorldScheduler, RealTimeEventsInterleaveWithGameTimeEvents) {
  World world;
  world.SetTimeScale(0.5f);
  std::vector<std::string> ran;
  world.AtGameTime(Seconds(1), [&] { ran.push_back("game@" + std::to_string(world.RealTime().count())); });
  world.AtRealTime(Seconds(1.5), [&] { ran.push_back("real@" + std::to_string(world.GameTime().count())); });
  world.AtRealTime(Seconds(2.5), [&] { ran.push_back("real@" + std::to_string(world.GameTime().count())); });
  world.Advance(Seconds(5));
  EXPECT_EQ(ran, (std::vector<std::string>{"real@750000000", "game@2000000000", "real@1250000000"}));
}

TEST(WorldScheduler, AnEventDueInThePastRunsAtTheNextChanceWithoutMovingTheClockBack) {
  World world;
  world.Advance(Seconds(2));
  Duration at{};
  // Due at 1 s but booked at 2 s, the event sees the clock at 2 s: it runs at the start of the
  // next frame, before that frame's 0.1 s has passed.
  world.AtGameTime(Seconds(1), [&] { at = world.GameTime(); });
  world.Advance(Seconds(0.1));
  EXPECT_EQ(at, Seconds(2));
}

TEST(WorldScheduler, CancellingFromAnEarlierEventStopsALaterOneInTheSameFrame) {
  World world;
  bool late = false;
  // The later event is booked first because the earlier one needs its id to cancel it.
  const EventId later = world.AtGameTime(Seconds(0.8), [&] { late = true; });
  world.AtGameTime(Seconds(0.2), [&] { world.Cancel(later); });
  world.Advance(Seconds(1));
  EXPECT_FALSE(late);
  EXPECT_FALSE(world.IsPending(later));
}

TEST(WorldScheduler, EventsOwnedByADestroyedObjectAreCancelled) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("Owner");
  bool ran = false;
  const EventId id = world.AtGameTime(
      Seconds(1), [&] { ran = true; }, &go);
  // The object was passed as the event's owner. Destroying it outside a frame drops the event at
  // once, as the pending check before the next Advance shows.
  Destroy(go);
  EXPECT_FALSE(world.IsPending(id));
  world.Advance(Seconds(2));
  EXPECT_FALSE(ran);
}

// Destroys its target from Update once armed.
class Destroyer : public Component {
 public:
  GameObject* target = nullptr;
  void Update() override {
    if (target) Destroy(target);
    // Cleared so that the next Update does not destroy the same object again through a pointer
    // that may dangle by then.
    target = nullptr;
  }
};

// Adding a component inside the event runs its Awake and OnEnable on the spot, before the new name
// is set, so they are logged as "A"; its Start waits for the frame phase and is logged as "A2". B
// still gets its Update, and although the destroyer asks for its end during the updates, OnDisable
// and OnDestroy come after the routines and the hook.
TEST(WorldFrame, TheFramePhaseRunsStartsUpdatesRoutinesHooksThenDestroys) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  auto& rec = a.AddComponent<Recorder>(journal);
  b.AddComponent<Recorder>(journal);
  auto& destroyer = scene.CreateObject("D").AddComponent<Destroyer>();
  world.Advance(Seconds(0.1));  // Starts and the first Updates are behind us
  journal.clear();

  world.AtGameTime(world.GameTime() + Milliseconds(10), [&] {
    journal.push_back("event");
    a.AddComponent<Recorder>(journal).name = "A2";
  });
  destroyer.target = &b;
  // A coroutine lambda reaches its captures through the lambda object itself. It is therefore kept
  // in a local that lives until the end of the test; a temporary would be gone when the routine
  // resumes.
  auto waiter = [&]() -> Routine {
    co_await NextFrame{};
    journal.push_back("NextFrame");
  };
  rec.StartCoroutine(waiter());
  // The flag stays false until the routine has been started, so its condition cannot hold before
  // the frame under test.
  bool flag = false;
  auto until = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    journal.push_back("WaitUntil");
  };
  rec.StartCoroutine(until());
  flag = true;
  world.AddFrameHook([&] { journal.push_back("hook"); });
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (std::vector<std::string>{"event", "A.Awake", "A.OnEnable", "A2.Start", "A.Update",
                                               "B.Update", "A2.Update", "NextFrame", "WaitUntil", "hook",
                                               "B.OnDisable", "B.OnDestroy"}));
}

TEST(WorldFrame, ADestroyAskedForInsideAnEventIsCarriedOutRightAfterIt) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  GameObject& b = scene.CreateObject("B");
  b.AddComponent<testing::QuietRecorder>(journal);
  // Drops what adding the component logged. Its Start is still to come and runs ahead of the first
  // event, which is why the expected journal opens with "B.Start".
  journal.clear();
  world.AtGameTime(Seconds(0.1), [&] {
    // The destroy waits for this callback to return, hence "event end" before "B.OnDisable", but
    // not for the end of the frame: it is done before the event at 0.2 s.
    Destroy(b);
    journal.push_back("event end");
  });
  world.AtGameTime(Seconds(0.2), [&] { journal.push_back("next event"); });
  world.Advance(Seconds(1));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"B.Start", "event end", "B.OnDisable", "B.OnDestroy", "next event"}));
}

TEST(WorldFrame, FrameHooksRunOncePerAdvanceUntilRemoved) {
  World world;
  int runs = 0;
  const int id = world.AddFrameHook([&] { ++runs; });
  world.Advance(Seconds(1));
  // A frame of no length is still a frame and runs the hooks.
  world.Advance(Duration{0});
  EXPECT_EQ(runs, 2);
  world.RemoveFrameHook(id);
  world.Advance(Seconds(1));
  EXPECT_EQ(runs, 2);
}

// The inner call must leave no trace but one error line: real time ends at 1 s, not 6 s, and one
// frame is counted.
TEST(WorldFrame, AdvanceFromInsideAFrameIsRefusedWithALogLine) {
  World world;
  world.AtGameTime(Seconds(0.1), [&] { world.Advance(Seconds(5)); });
  world.Advance(Seconds(1));
  EXPECT_EQ(world.RealTime(), Seconds(1));
  EXPECT_EQ(world.FrameCount(), 1u);
  ASSERT_EQ(world.log().Lines().size(), 1u);
  EXPECT_EQ(world.log().Lines()[0].level, LogLevel::Error);
}

TEST(WorldFrame, FrameCountCountsAdvances) {
  World world;
  EXPECT_EQ(world.FrameCount(), 0u);
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  EXPECT_EQ(world.FrameCount(), 2u);
}

// Records the game time of each fixed step, so the tests can check when steps fall as well as how
// many there are.
class Physics : public Component {
 public:
  std::vector<Duration> steps;
  void FixedUpdate() override { steps.push_back(world().GameTime()); }
};

// The first step falls at 20 ms, not at 0, and the fifth at 100 ms, exactly the frame's end, which
// still belongs to the frame.
TEST(WorldFixedStep, FixedUpdateRunsEveryTwentyMillisecondsOfGameTimeAsEvents) {
  World world;
  Scene& scene = LoadScene(world);
  auto& physics = scene.CreateObject("P").AddComponent<Physics>();
  world.Advance(Seconds(0.1));
  ASSERT_EQ(physics.steps.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(physics.steps[i], Milliseconds(20 * (i + 1)));
}

TEST(WorldFixedStep, FixedUpdateStopsWhileTheTimeScaleIsZero) {
  World world;
  Scene& scene = LoadScene(world);
  auto& physics = scene.CreateObject("P").AddComponent<Physics>();
  world.SetTimeScale(0);
  world.Advance(Seconds(1));
  EXPECT_TRUE(physics.steps.empty());
}

// Adding a component that overrides FixedUpdate books one step straight away. After the
// component's object is destroyed and a frame has passed, no step is left booked.
TEST(WorldFixedStep, NoStepIsScheduledWhileNoComponentOverridesFixedUpdate) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  scene.CreateObject("Q").AddComponent<testing::QuietRecorder>(journal);
  world.Advance(Seconds(1));
  EXPECT_EQ(world.PendingEventCount(), 0u);
  GameObject& p = scene.CreateObject("P");
  p.AddComponent<Physics>();
  EXPECT_EQ(world.PendingEventCount(), 1u);
  Destroy(p);
  world.Advance(Seconds(1));
  EXPECT_EQ(world.PendingEventCount(), 0u);
}

// Each of the two 0.1 s frames has room for five steps. The first is spent with the object
// inactive, the second with the object active but the component disabled.
TEST(WorldFixedStep, InactiveAndDisabledComponentsGetNoFixedUpdate) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("P");
  auto& physics = go.AddComponent<Physics>();
  go.SetActive(false);
  world.Advance(Seconds(0.1));
  go.SetActive(true);
  physics.SetEnabled(false);
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(physics.steps.empty());
}

// The list is filled as components are added; no frame has to run first.
TEST(WorldUpdate, OnlyComponentsThatOverrideUpdateAreListedForIt) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  for (int i = 0; i < 10; ++i) scene.CreateObject("Q").AddComponent<testing::QuietRecorder>(journal);
  EXPECT_EQ(world.UpdateListSize(), 0u);
  scene.CreateObject("R").AddComponent<Recorder>(journal);
  EXPECT_EQ(world.UpdateListSize(), 1u);
}

TEST(WorldNotifications, ApplicationPauseAndFocusReachEnabledComponentsOfActiveObjects) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  scene.CreateObject("On").AddComponent<Recorder>(journal);
  GameObject& off = scene.CreateObject("Off");
  off.AddComponent<Recorder>(journal);
  off.SetActive(false);
  auto& disabled = scene.CreateObject("Disabled").AddComponent<Recorder>(journal);
  disabled.SetEnabled(false);
  // Cleared only now, because switching off an object or a component logs lines of its own.
  journal.clear();
  world.SendApplicationPause(true);
  world.SendApplicationFocus(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"On.Pause(true)", "On.Focus(false)"}));
}

// The "OnDisable" line comes from SetActive; the second tap adds nothing. Taps are delivered at
// once, without a frame.
TEST(WorldNotifications, TapCallsOnMouseDownOnlyOnAnActiveObject) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  GameObject& dog = scene.CreateObject("Dog");
  dog.AddComponent<Recorder>(journal);
  journal.clear();
  world.Tap(dog);
  dog.SetActive(false);
  world.Tap(dog);
  EXPECT_EQ(journal, (std::vector<std::string>{"Dog.OnMouseDown", "Dog.OnDisable"}));
}

// With two such components, the first destroys the object while the second is still attached to
// it. The handle can be asked about the object after it has gone, which the plain reference
// cannot, and it must be empty as soon as Tap returns.
TEST(WorldNotifications, ATapThatDestroysItsTargetIsSafe) {
  World world;
  Scene& scene = LoadScene(world);
  struct SelfDestruct : Component {
    void OnMouseDown() override { Destroy(gameObject()); }
  };
  GameObject& go = scene.CreateObject("Button");
  go.AddComponent<SelfDestruct>();
  go.AddComponent<SelfDestruct>();
  Handle<GameObject> handle(go);
  world.Tap(go);
  EXPECT_FALSE(handle);
}

TEST(WorldCurrent, TheNewestWorldIsCurrentAndTheOlderOneReturns) {
  World outer;
  EXPECT_EQ(&World::Current(), &outer);
  {
    World inner;
    EXPECT_EQ(&World::Current(), &inner);
  }
  EXPECT_EQ(&World::Current(), &outer);
}

TEST(WorldServices, TheLogStampsLinesWithTheWorldsTimes) {
  World world;
  world.AtGameTime(Seconds(0.25), [&] { world.log().Info("at a quarter"); });
  world.Advance(Seconds(1));
  ASSERT_EQ(world.log().Lines().size(), 1u);
  // The stamp is the event's own time, not the 1 s at which the frame ends.
  EXPECT_EQ(world.log().Lines()[0].gameTime, Seconds(0.25));
}

}  // namespace
}  // namespace engine
