// Tests of the component lifecycle order and of invocations by name.
#include "engine/object/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/services/Log.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::Journal;
using testing::LoadScene;
using testing::QuietRecorder;
using testing::Recorder;
using ComponentLifecycle = testing::JournalWorld;

// Awake and OnEnable come in pairs, component by component, while the Starts wait until the whole
// scene is awake, so a Start can rely on every other component here having had its Awake. The
// Starts are done when LoadScene returns, before any frame.
TEST_F(ComponentLifecycle, SceneActivationGivesAwakeAndOnEnableInCreationOrderThenEveryStartBeforeAnyUpdate) {
  LoadScene(world, "Test", [&](Scene& scene) {
    GameObject& a = scene.CreateObject("A");
    // The scene isn't active yet, so the name is in place before Awake is noted, unlike with a
    // component added to a live object.
    a.AddComponent<Recorder>(journal).name = "A1";
    a.AddComponent<Recorder>(journal).name = "A2";
    GameObject& child = a.CreateChild("C");
    child.AddComponent<Recorder>(journal);
    scene.CreateObject("B").AddComponent<Recorder>(journal);
    EXPECT_TRUE(journal.empty());  // nothing runs while the scene is being built
  });
  EXPECT_EQ(journal, (Journal{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "C.Awake", "C.OnEnable",
                              "B.Awake", "B.OnEnable", "A1.Start", "A2.Start", "C.Start", "B.Start"}));
  journal.clear();
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"A1.Update", "A2.Update", "C.Update", "B.Update"}));
}

// The first check comes before any frame: Awake and OnEnable ran inside AddComponent, while Start
// waited for Advance.
TEST_F(ComponentLifecycle, AComponentAddedLaterGetsAwakeAndOnEnableAtOnceAndStartBeforeItsFirstUpdate) {
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("Late");
  go.AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, (Journal{"Late.Awake", "Late.OnEnable"}));
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update"}));
}

// Both events lie in one frame, so X.Start ahead of "later event" shows that owed Starts are run
// between events and not just once per frame.
TEST_F(ComponentLifecycle, StartOfAComponentAddedInAnEventRunsRightAfterThatEvent) {
  Scene& scene = LoadScene(world);
  world.AtGameTime(Seconds(0.2), [&] { scene.CreateObject("X").AddComponent<QuietRecorder>(journal); });
  world.AtGameTime(Seconds(0.3), [&] { journal.push_back("later event"); });
  world.Advance(Seconds(1));
  EXPECT_EQ(journal, (Journal{"X.Awake", "X.OnEnable", "X.Start", "later event"}));
}

// Switching the object off and on repeats OnDisable and OnEnable, while Awake and Start stay at
// one call each.
TEST_F(ComponentLifecycle, StartRunsOnceEvenWhenTheObjectIsActivatedAgain) {
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("O");
  go.AddComponent<QuietRecorder>(journal);
  world.Advance(Seconds(0.1));
  go.SetActive(false);
  go.SetActive(true);
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnEnable", "O.Start", "O.OnDisable", "O.OnEnable"}));
}

// The component is disabled while the scene is being built, before it was ever enabled, so there
// is no OnDisable to note either. Start is owed until the component is enabled and is then paid in
// the next frame.
TEST_F(ComponentLifecycle, ADisabledComponentGetsAwakeButNoOnEnableOrStartUntilEnabled) {
  QuietRecorder* rec = nullptr;
  LoadScene(world, "Test", [&](Scene& scene) {
    rec = &scene.CreateObject("D").AddComponent<QuietRecorder>(journal);
    rec->SetEnabled(false);
  });
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"D.Awake"}));
  rec->SetEnabled(true);
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"D.Awake", "D.OnEnable", "D.Start"}));
}

// An inactive object holds back even Awake, where a disabled component on an active object would
// still get it. SetActive then delivers Awake and OnEnable within the call, and Start follows in
// the next frame.
TEST_F(ComponentLifecycle, AnObjectThatStartsInactiveGetsAwakeWhenFirstActivated) {
  GameObject* panel = nullptr;
  LoadScene(world, "Test", [&](Scene& scene) {
    panel = &scene.CreateObject("Panel");
    panel->AddComponent<QuietRecorder>(journal);
    panel->SetActive(false);
  });
  world.Advance(Seconds(1));
  EXPECT_TRUE(journal.empty());
  panel->SetActive(true);
  EXPECT_EQ(journal, (Journal{"Panel.Awake", "Panel.OnEnable"}));
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal.back(), "Panel.Start");
}

// The component is destroyed but its object lives on, which is why the object can still be asked
// for the component and answers null.
TEST_F(ComponentLifecycle, DestroyGivesOnDisableThenOnDestroyAndTurnsHandlesNull) {
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("Gone");
  auto& rec = go.AddComponent<QuietRecorder>(journal);
  Handle<QuietRecorder> handle(rec);
  journal.clear();
  Destroy(rec);  // outside any frame: carried out at once
  EXPECT_EQ(journal, (Journal{"Gone.OnDisable", "Gone.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(go.GetComponent<QuietRecorder>(), nullptr);
}

// OnDisable answers an earlier OnEnable. This component was already disabled, so the destroy has
// nothing left to switch off.
TEST_F(ComponentLifecycle, DestroyingADisabledComponentGivesOnlyOnDestroy) {
  Scene& scene = LoadScene(world);
  auto& rec = scene.CreateObject("Off").AddComponent<QuietRecorder>(journal);
  rec.SetEnabled(false);
  journal.clear();
  Destroy(rec);
  EXPECT_EQ(journal, (Journal{"Off.OnDestroy"}));
}

// The repeated SetEnabled(false) changes no state and so gives no second OnDisable.
TEST_F(ComponentLifecycle, DisablingGivesOnDisableAndEnablingGivesOnEnable) {
  Scene& scene = LoadScene(world);
  auto& rec = scene.CreateObject("T").AddComponent<QuietRecorder>(journal);
  journal.clear();
  rec.SetEnabled(false);
  rec.SetEnabled(false);
  rec.SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"T.OnDisable", "T.OnEnable"}));
  EXPECT_TRUE(rec.isActiveAndEnabled());
}

TEST_F(ComponentLifecycle, ADisabledComponentGetsNoUpdate) {
  Scene& scene = LoadScene(world);
  auto& rec = scene.CreateObject("U").AddComponent<Recorder>(journal);
  world.Advance(Seconds(0.1));
  rec.SetEnabled(false);
  journal.clear();
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(journal.empty());
}

// ---- Invocations ----

class Invoker : public Component {
 public:
  std::vector<Duration> ticks;
  std::vector<Duration> onces;
  bool cancelInside = false;
  // Starts as true, so a later false can only have been written by Once itself.
  bool invokingDuringOnce = true;
  void Tick() {
    ticks.push_back(world().GameTime());
    // Cancels the series from within its own callback, while the scheduler is still busy with it.
    if (cancelInside) CancelInvoke("Tick");
  }
  void Once() {
    onces.push_back(world().GameTime());
    invokingDuringOnce = IsInvoking("Once");
  }
};

// The scene comes from the base class, which is built before this member, so the object can be
// made in the initializer. The reference is valid until the component is destroyed.
struct InvokeFixture : testing::SceneWorld {
  Invoker& invoker = scene.CreateObject("Invoker").AddComponent<Invoker>();
};

// The call runs before Invoke returns, without a frame, and leaves nothing pending under the name.
TEST_F(InvokeFixture, AZeroDelayInvokeRunsAtOnceInsideTheCall) {
  invoker.Invoke("Once", 0.0f, &Invoker::Once);
  EXPECT_EQ(invoker.onces, (std::vector<Duration>{Duration{0}}));
  EXPECT_FALSE(invoker.IsInvoking("Once"));
}

// The name is released before the callback runs, so Once already sees itself as not pending. The
// time noted is 0.75 s although the frame lasts 5 s.
TEST_F(InvokeFixture, ADelayedInvokeRunsOnceAtItsDueGameTime) {
  invoker.Invoke("Once", 0.75f, &Invoker::Once);
  EXPECT_TRUE(invoker.IsInvoking("Once"));
  world.Advance(Seconds(5));
  EXPECT_EQ(invoker.onces, (std::vector<Duration>{Seconds(0.75f)}));
  EXPECT_FALSE(invoker.invokingDuringOnce);
  EXPECT_FALSE(invoker.IsInvoking("Once"));
}

// Eight frames of 0.25 s cover 2 s. The runs fall at 0.1 + 0.3 * i: the seventh at 1.9 s is
// inside, the next at 2.2 s is not. The next run is placed from the last due time, so frame edges
// shift nothing.
TEST_F(InvokeFixture, RepeatsKeepTheirPhaseWhateverTheFrameLength) {
  invoker.InvokeRepeating("Tick", 0.1f, 0.3f, &Invoker::Tick);
  for (int i = 0; i < 8; ++i) world.Advance(Seconds(0.25));
  ASSERT_EQ(invoker.ticks.size(), 7u);
  for (std::size_t i = 0; i < invoker.ticks.size(); ++i) {
    // The period is converted once and then multiplied as an integer duration, which is why exact
    // equality can be asked for.
    EXPECT_EQ(invoker.ticks[i], Seconds(0.1f) + Seconds(0.3f) * static_cast<std::int64_t>(i));
  }
}

// The runs are at 0, 0.5 and 1.0 s; the next, at 1.5 s, lies beyond the 1.2 s and is still
// pending.
TEST_F(InvokeFixture, AZeroDelayRepeatRunsFirstAtOnceThenEveryPeriod) {
  invoker.InvokeRepeating("Tick", 0.0f, 0.5f, &Invoker::Tick);
  EXPECT_EQ(invoker.ticks.size(), 1u);
  world.Advance(Seconds(1.2));
  EXPECT_EQ(invoker.ticks, (std::vector<Duration>{Duration{0}, Seconds(0.5), Seconds(1.0)}));
  EXPECT_TRUE(invoker.IsInvoking("Tick"));
}

// The first run, and with it the cancel, happens while InvokeRepeating is still on the stack. The
// series has to notice this and must not book the next run afterwards.
TEST_F(InvokeFixture, ACancelFromInsideTheFirstImmediateRunStopsTheSeries) {
  invoker.cancelInside = true;
  invoker.InvokeRepeating("Tick", 0.0f, 0.5f, &Invoker::Tick);
  world.Advance(Seconds(2));
  EXPECT_EQ(invoker.ticks.size(), 1u);
  EXPECT_FALSE(invoker.IsInvoking("Tick"));
}

// Ticks at 0.2 and 0.4 s come before the flag is set; the one at 0.6 s cancels the series from
// inside, which makes three.
TEST_F(InvokeFixture, ACancelFromInsideALaterRunStopsTheSeries) {
  invoker.InvokeRepeating("Tick", 0.2f, 0.2f, &Invoker::Tick);
  world.Advance(Seconds(0.5));
  invoker.cancelInside = true;
  world.Advance(Seconds(2));
  EXPECT_EQ(invoker.ticks.size(), 3u);
  EXPECT_FALSE(invoker.IsInvoking());
}

TEST_F(InvokeFixture, CancelInvokeByNameLeavesOtherNamesRunning) {
  invoker.InvokeRepeating("Tick", 0.1f, 0.1f, &Invoker::Tick);
  invoker.Invoke("Once", 0.5f, &Invoker::Once);
  invoker.CancelInvoke("Tick");
  EXPECT_FALSE(invoker.IsInvoking("Tick"));
  EXPECT_TRUE(invoker.IsInvoking("Once"));
  world.Advance(Seconds(1));
  EXPECT_TRUE(invoker.ticks.empty());
  EXPECT_EQ(invoker.onces.size(), 1u);
  // Cancelling an unknown name is allowed and does nothing.
  invoker.CancelInvoke("Nothing by this name");
}

TEST_F(InvokeFixture, CancelInvokeWithoutANameCancelsEverything) {
  invoker.InvokeRepeating("Tick", 0.1f, 0.1f, &Invoker::Tick);
  invoker.Invoke("Once", 0.5f, &Invoker::Once);
  invoker.CancelInvoke();
  world.Advance(Seconds(1));
  EXPECT_TRUE(invoker.ticks.empty());
  EXPECT_TRUE(invoker.onces.empty());
}

// A second series doesn't replace the first. Both run at 0 and 1 s, giving 2 * 2 = 4 ticks, and
// the cancel by name takes both away.
TEST_F(InvokeFixture, TwoSeriesUnderOneNameBothRunAndOneCancelEndsBoth) {
  invoker.InvokeRepeating("Tick", 0.0f, 1.0f, &Invoker::Tick);
  invoker.InvokeRepeating("Tick", 0.0f, 1.0f, &Invoker::Tick);
  world.Advance(Seconds(1.5));
  EXPECT_EQ(invoker.ticks.size(), 4u);
  invoker.CancelInvoke("Tick");
  world.Advance(Seconds(3));
  EXPECT_EQ(invoker.ticks.size(), 4u);
}

// Unlike Update and FixedUpdate, invocations don't depend on the object being active: the ticks at
// 0.5 and 1.0 s both come.
TEST_F(InvokeFixture, InvocationsGoOnWhileTheObjectIsInactive) {
  invoker.InvokeRepeating("Tick", 0.5f, 0.5f, &Invoker::Tick);
  invoker.gameObject().SetActive(false);
  world.Advance(Seconds(1));
  EXPECT_EQ(invoker.ticks.size(), 2u);
}

// Delays are counted in game time, so the 3 real seconds use up none of the first 0.5 s.
TEST_F(InvokeFixture, InvocationsStandStillWhileTheTimeScaleIsZero) {
  invoker.InvokeRepeating("Tick", 0.5f, 0.5f, &Invoker::Tick);
  world.SetTimeScale(0);
  world.Advance(Seconds(3));
  EXPECT_TRUE(invoker.ticks.empty());
  world.SetTimeScale(1);
  world.Advance(Seconds(0.5));
  EXPECT_EQ(invoker.ticks, (std::vector<Duration>{Seconds(0.5)}));
}

// The invoker is gone after the destroy and its reference must not be used, so the test asks the
// world for what is still pending.
TEST_F(InvokeFixture, InvocationsEndWhenTheComponentIsDestroyed) {
  invoker.InvokeRepeating("Tick", 0.1f, 0.1f, &Invoker::Tick);
  invoker.Invoke("Once", 0.5f, &Invoker::Once);
  Destroy(invoker.gameObject());
  world.Advance(Seconds(1));
  EXPECT_EQ(world.PendingEventCount(), 0u);
}

// A period of zero would place every further run at the same moment and the frame would never end.
// The call is kept as a single run at 0.2 s, with a warning in the log.
TEST_F(InvokeFixture, ARepeatWithoutAPositivePeriodRunsOnceAndSaysSo) {
  invoker.InvokeRepeating("Tick", 0.2f, 0.0f, &Invoker::Tick);
  world.Advance(Seconds(2));
  EXPECT_EQ(invoker.ticks.size(), 1u);
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back().level, LogLevel::Warning);
}

// The runs at 0.25, 0.5, 0.75 and 1.0 s make four, the last one on the frame end.
TEST_F(InvokeFixture, ALambdaCanBeInvokedByNameToo) {
  int runs = 0;
  invoker.InvokeRepeating("Lambda", 0.25f, 0.25f, [&] { ++runs; });
  world.Advance(Seconds(1));
  EXPECT_EQ(runs, 4);
}

// 10 s / 0.02 s = 500 runs, plus the immediate one at zero. The last must land on 10 s exactly, so
// no rounding may build up over the series.
TEST_F(InvokeFixture, ALongFrameRunsEveryRepeatAtItsOwnTime) {
  invoker.InvokeRepeating("Tick", 0.0f, 0.02f, &Invoker::Tick);
  world.Advance(Seconds(10));
  ASSERT_EQ(invoker.ticks.size(), 501u);
  EXPECT_EQ(invoker.ticks.back(), Seconds(10));
}

}  // namespace
}  // namespace engine
