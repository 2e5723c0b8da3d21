// Tests of routines: first step at once, waits on game time, frames and conditions, and their end.
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;
using Journal = std::vector<std::string>;

// Starts coroutines on a component, advances the world by chosen amounts, and checks when each one
// resumed and when its frame was freed. Waits is the common routine: it notes the game time at its
// start and after each wait, while a FrameGuard local counts destroyed frames. Other tests write
// their own lambdas for nested routines, conditions and routines that stop themselves. Host adds
// nothing to Component, whose StartCoroutine, StopCoroutine and RoutineCount are what is under
// test.
class Host : public Component {};

// Counts how many frames were destroyed: a local of the routine bumps it from its destructor.
struct FrameGuard {
  int* destroyed;
  // Counts only frames whose body has begun, because the guard is a local of that body. Routines
  // that never start are watched through a shared_ptr parameter instead.
  ~FrameGuard() { ++*destroyed; }
};

struct RoutineFixture : ::testing::Test {
  // Declared before the world: frames still alive at teardown write to them as they are destroyed.
  std::vector<Duration> times;
  int destroyed = 0;
  World world;
  Scene& scene = LoadScene(world);
  GameObject& object = scene.CreateObject("Host");
  Host& host = object.AddComponent<Host>();

  // The waits are taken by value so that the coroutine frame owns them; a reference to the
  // caller's braced list would dangle after the first suspension.
  Routine Waits(std::vector<float> waits) {
    FrameGuard guard{&destroyed};
    // Noted before any wait, so a routine that gets through n waits leaves n + 1 times.
    times.push_back(world.GameTime());
    for (float s : waits) {
      co_await WaitForSeconds{s};
      times.push_back(world.GameTime());
    }
  }
};

TEST_F(RoutineFixture, TheFirstStepRunsAtOnceInsideStartCoroutine) {
  const RoutineId id = host.StartCoroutine(Waits({1.0f}));
  EXPECT_EQ(times.size(), 1u);
  EXPECT_TRUE(host.IsRunning(id));
}

TEST_F(RoutineFixture, ARoutineThatNeverWaitsEndsInsideStartCoroutine) {
  const RoutineId id = host.StartCoroutine(Waits({}));
  // StartCoroutine still returns an id, but it names a routine that is already over.
  EXPECT_FALSE(host.IsRunning(id));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, WaitForSecondsResumesAtItsExactDueGameTimeWithinALongFrame) {
  host.StartCoroutine(Waits({0.25f, 0.5f, 0.125f}));
  world.Advance(Seconds(5));
  // Each wait counts from the due time of the one before: 0.25, then 0.25 + 0.5 = 0.75, then 0.75
  // + 0.125 = 0.875. Counting from the end of the frame would give 5 seconds instead.
  EXPECT_EQ(times, (std::vector<Duration>{Duration{0}, Seconds(0.25), Seconds(0.75), Seconds(0.875)}));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineFixture, WaitForSecondsStandsStillWhileTheTimeScaleIsZero) {
  host.StartCoroutine(Waits({1.0f}));
  world.Advance(Seconds(0.5));
  world.SetTimeScale(0);
  // Ten real seconds add no game time. The 0.5 s before the pause and the 0.5 s after it make up
  // the full second.
  world.Advance(Seconds(10));
  EXPECT_EQ(times.size(), 1u);
  world.SetTimeScale(1);
  world.Advance(Seconds(0.5));
  EXPECT_EQ(times.size(), 2u);
  EXPECT_EQ(times.back(), Seconds(1));
}

TEST_F(RoutineFixture, WaitForSecondsFollowsAHalvedTimeScale) {
  host.StartCoroutine(Waits({1.0f}));
  world.SetTimeScale(0.5f);
  // At half scale 1.5 s of real time is 0.75 s of game time, short of the due second; the next 0.5
  // s adds the missing 0.25 s.
  world.Advance(Seconds(1.5));
  EXPECT_EQ(times.size(), 1u);
  world.Advance(Seconds(0.5));
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times.back(), Seconds(1));
}

TEST_F(RoutineFixture, WaitForSecondsRealtimeIgnoresTheTimeScale) {
  bool done = false;
  // The lambda is kept in a variable because its coroutine reads the captures through the closure
  // object, which has to outlive every resumption. The other lambda routines here do the same.
  auto realtime = [&]() -> Routine {
    co_await WaitForSecondsRealtime{1.0f};
    done = true;
  };
  host.StartCoroutine(realtime());
  world.SetTimeScale(0);
  world.Advance(Seconds(1));
  EXPECT_TRUE(done);
}

TEST_F(RoutineFixture, NextFrameResumesInTheFramePhaseOfTheNextAdvance) {
  Journal journal;
  auto frames = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame{};
      journal.push_back("frame " + std::to_string(world.FrameCount()));
    }
  };
  host.StartCoroutine(frames());
  EXPECT_TRUE(journal.empty());
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  // The loop has ended after three frames, so this fourth advance must add nothing.
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"frame 1", "frame 2", "frame 3"}));
}

TEST_F(RoutineFixture, ANextFrameAwaitedInsideAnEventWaitsForTheFollowingFrame) {
  int frame = 0;
  auto afterEvent = [&]() -> Routine {
    co_await WaitForSeconds{0.05f};
    co_await NextFrame{};
    frame = static_cast<int>(world.FrameCount());
  };
  host.StartCoroutine(afterEvent());
  // The wait ends at 0.05 s, inside frame 1. The NextFrame awaited there must not be satisfied by
  // that same frame, so the variable stays 0 until frame 2.
  world.Advance(Seconds(0.1));
  EXPECT_EQ(frame, 0);
  world.Advance(Seconds(0.1));
  EXPECT_EQ(frame, 2);
}

TEST_F(RoutineFixture, WaitUntilIsTestedOncePerFrameAndResumesInTheFirstFrameItHolds) {
  int tests = 0;
  bool open = false;
  bool through = false;
  auto gate = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++tests;
      return open;
    }};
    through = true;
  };
  host.StartCoroutine(gate());
  EXPECT_EQ(tests, 1);  // tested at once when awaited
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  // One test at the await and one in each of the two frames.
  EXPECT_EQ(tests, 3);
  EXPECT_FALSE(through);
  open = true;
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(through);
  // The fourth test succeeded in the frame before; a finished wait must not test its condition
  // again.
  world.Advance(Seconds(0.1));
  EXPECT_EQ(tests, 4);
}

TEST_F(RoutineFixture, WaitUntilGoesOnAtOnceWhenTheConditionAlreadyHolds) {
  bool through = false;
  auto gate = [&]() -> Routine {
    co_await WaitUntil{[] { return true; }};
    through = true;
  };
  host.StartCoroutine(gate());
  EXPECT_TRUE(through);
}

TEST_F(RoutineFixture, AnAwaitedRoutineRunsToItsEndInsideTheAwaitingOne) {
  Journal journal;
  // The tag is taken by value because the string made for second dies at the end of its
  // declaration, before the routine is awaited.
  auto inner = [&](std::string tag) -> Routine {
    journal.push_back(tag + " start");
    co_await WaitForSeconds{0.5f};
    journal.push_back(tag + " end " + std::to_string(world.GameTime().count()));
  };
  auto outer = [&]() -> Routine {
    co_await inner("a");
    Routine second = inner("b");
    co_await second;
    journal.push_back("outer end");
  };
  host.StartCoroutine(outer());
  world.Advance(Seconds(2));
  // The numbers are nanoseconds of game time. The second routine starts when the first ends, at
  // 0.5 s, so its own half second ends at 1 s.
  EXPECT_EQ(journal, (Journal{"a start", "a end 500000000", "b start", "b end 1000000000", "outer end"}));
  EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, DeactivatingTheObjectEndsItsRoutinesWithoutResumingThem) {
  host.StartCoroutine(Waits({1.0f, 1.0f}));
  world.Advance(Seconds(0.5));
  object.SetActive(false);
  // The frame is destroyed within SetActive, not at the next advance.
  EXPECT_EQ(destroyed, 1);
  // Activating the object again does not bring the routine back, and its booked wait must be gone
  // from the queue as well.
  object.SetActive(true);
  world.Advance(Seconds(5));
  EXPECT_EQ(times.size(), 1u);
  EXPECT_EQ(world.PendingEventCount(), 0u);
}

TEST_F(RoutineFixture, DeactivatingAParentEndsTheRoutinesOfItsChildren) {
  GameObject& child = object.CreateChild("Child");
  auto& childHost = child.AddComponent<Host>();
  childHost.StartCoroutine(Waits({1.0f}));
  object.SetActive(false);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(childHost.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, DestroyingTheObjectEndsItsRoutinesAndTheirNestedRoutines) {
  int innerDestroyed = 0;
  auto inner = [&]() -> Routine {
    FrameGuard guard{&innerDestroyed};
    co_await WaitForSeconds{10.0f};
  };
  auto outer = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await inner();
  };
  host.StartCoroutine(outer());
  Destroy(object);
  // The outer frame is suspended on the inner one, so ending the outer must free both.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(innerDestroyed, 1);
  // Goes past the inner wait's 10 s, where a left-over event would resume a destroyed frame.
  world.Advance(Seconds(20));
}

TEST_F(RoutineFixture, DisablingTheComponentLeavesItsRoutinesRunning) {
  host.StartCoroutine(Waits({1.0f}));
  // Unlike deactivating the object, this neither ends the routine nor delays its wait.
  host.SetEnabled(false);
  world.Advance(Seconds(1));
  EXPECT_EQ(times.size(), 2u);
}

TEST_F(RoutineFixture, StopCoroutineEndsOneAndStopAllCoroutinesEndsTheRest) {
  const RoutineId a = host.StartCoroutine(Waits({1.0f}));
  host.StartCoroutine(Waits({1.0f}));
  host.StartCoroutine(Waits({1.0f}));
  host.StopCoroutine(a);
  EXPECT_FALSE(host.IsRunning(a));
  EXPECT_EQ(destroyed, 1);
  host.StopAllCoroutines();
  EXPECT_EQ(destroyed, 3);
  // The id is already dead, and stopping it again has no effect.
  host.StopCoroutine(a);
  world.Advance(Seconds(2));
  // The three entries are the first steps; none of the routines got past its wait.
  EXPECT_EQ(times.size(), 3u);
}

TEST_F(RoutineFixture, ARoutineThatStopsItselfEndsAtItsNextWait) {
  // Assigned only when StartCoroutine returns. The routine waits before it reads this, so it sees
  // its own id and not 0.
  RoutineId self = 0;
  bool after = false;
  auto selfStop = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    // The frame is executing at this point, so it cannot be destroyed yet; the code runs on to the
    // next co_await and ends there.
    host.StopCoroutine(self);
    co_await WaitForSeconds{0.1f};
    after = true;
  };
  self = host.StartCoroutine(selfStop());
  world.Advance(Seconds(1));
  EXPECT_FALSE(after);
  EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
  bool after = false;
  auto selfOff = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await WaitForSeconds{0.1f};
    // Deactivation ends the object's routines, this running one included, so its frame has to
    // survive until the next wait.
    object.SetActive(false);
    co_await WaitForSeconds{0.1f};
    after = true;
  };
  host.StartCoroutine(selfOff());
  world.Advance(Seconds(1));
  EXPECT_FALSE(after);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineFixture, ARoutineThatDestroysItsOwnObjectEndsSafely) {
  auto selfDestroy = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await WaitForSeconds{0.1f};
    Destroy(object);
    co_await WaitForSeconds{0.1f};
    times.push_back(world.GameTime());
  };
  host.StartCoroutine(selfDestroy());
  world.Advance(Seconds(1));
  // Both object and host refer to destroyed things by now, so the checks use only the fixture's
  // own members and the scene.
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// A routine whose frame holds a token: the token's use count tells whether the frame still exists.
Routine Holding(std::shared_ptr<int> token, bool* ran) {
  *ran = true;
  // Both tests stop short of this wait: ran shows whether the body began, and the token's count
  // whether the frame exists.
  co_await WaitForSeconds{1.0f};
  ++*token;
}

TEST_F(RoutineFixture, StartCoroutineOnAnInactiveObjectDoesNotRunItAndFreesIt) {
  auto token = std::make_shared<int>(0);
  bool ran = false;
  object.SetActive(false);
  // The returned id is 0, and the frame's copy of the token is released before the call is over,
  // leaving the test's own.
  EXPECT_EQ(host.StartCoroutine(Holding(token, &ran)), 0u);
  EXPECT_FALSE(ran);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineFixture, AnExceptionInARoutineIsLoggedAndEndsIt) {
  auto throws = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    // The wait moves the throw into Advance, which must log it and return normally.
    co_await WaitForSeconds{0.1f};
    throw std::runtime_error("boom");
  };
  host.StartCoroutine(throws());
  world.Advance(Seconds(1));
  EXPECT_EQ(destroyed, 1);
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back().level, LogLevel::Error);
  EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineThatIsNeverStartedIsFreedByItsValueWithoutRunning) {
  auto token = std::make_shared<int>(0);
  bool ran = false;
  {
    Routine unused = Holding(token, &ran);
    // Parameters are copied into the frame when the coroutine is created, so the count is 2
    // although the body has not begun.
    EXPECT_EQ(token.use_count(), 2);
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineFixture, ARoutineStartedFromAnotherRoutineRunsOnItsOwn) {
  auto child = [&]() -> Routine {
    co_await WaitForSeconds{1.0f};
    times.push_back(world.GameTime());
  };
  auto parent = [&]() -> Routine {
    // The child belongs to the host, not to the parent's frame, so it goes on waiting after the
    // parent has ended at time 0.
    host.StartCoroutine(child());
    // Needed to make this lambda a coroutine, since its body has no co_await.
    co_return;
  };
  host.StartCoroutine(parent());
  world.Advance(Seconds(2));
  EXPECT_EQ(times, (std::vector<Duration>{Seconds(1)}));
}

}  // namespace
}  // namespace engine
