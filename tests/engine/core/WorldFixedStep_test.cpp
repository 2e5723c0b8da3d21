// Tests of where the fixed physics step falls among other events: due time first, then booking order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;

// Notes each step's game time in milliseconds; runs an optional action inside the step.
class StepJournal : public Component {
 public:
  // Not owned. Each test declares its vector before the world, so the vector is destroyed after
  // everything that writes to it.
  std::vector<std::string>* journal = nullptr;
  // May be empty. It runs after the step's own note, so whatever it books or cancels takes effect
  // behind that entry.
  std::function<void()> during;
  void FixedUpdate() override {
    // Dividing one duration by another gives a plain integer, so a step at 20 ms is noted as
    // step@20.
    journal->push_back(name + "@" + std::to_string(world().GameTime() / Milliseconds(1)));
    if (during) during();
  }
};

// The returned function owns its text but only refers to the journal, which must outlive every
// event still queued.
std::function<void()> Note(std::vector<std::string>& journal, std::string text) {
  return [&journal, text] { journal.push_back(text); };
}

// Adding the component books the first step if none is pending, so the place of this call among a
// test's own bookings decides ties. The members are set afterwards, which is early enough because
// steps run only during Advance.
StepJournal& AddStepper(Scene& scene, std::vector<std::string>& journal, const std::string& name = "step") {
  GameObject& go = scene.CreateObject(name);
  auto& stepper = go.AddComponent<StepJournal>();
  stepper.name = name;
  stepper.journal = &journal;
  return stepper;
}

TEST(WorldFixedStepOrder, AnEventBookedBeforeTheFirstStepAtItsTimeRunsFirstAndOneBookedAfterRunsAfter) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  world.AtGameTime(Milliseconds(20), Note(journal, "before"));
  AddStepper(scene, journal);
  world.AtGameTime(Milliseconds(20), Note(journal, "after"));
  // The end of the advance is included: events due at exactly 20 ms still run.
  world.Advance(Milliseconds(20));
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "step@20", "after"}));
}

// Each step books the next one right after its FixedUpdate calls, so an event booked inside a step for
// the next step's time runs before that step, and one booked by a later event runs after it.
TEST(WorldFixedStepOrder, TheNextStepIsBookedWhenTheCurrentOneEnds) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  world.AtGameTime(Milliseconds(40), Note(journal, "booked at start"));
  StepJournal& stepper = AddStepper(scene, journal);
  stepper.during = [&] {
    // The action runs in each step; without this check step 40 would book one more note for its
    // own time.
    if (world.GameTime() == Milliseconds(20))
      world.AtGameTime(Milliseconds(40), Note(journal, "booked in step"));
  };
  world.AtGameTime(Milliseconds(30),
                   [&] { world.AtGameTime(Milliseconds(40), Note(journal, "booked later")); });
  world.Advance(Milliseconds(45));
  // Four things are due at 40 ms, and they run as booked: the first at time 0, the next inside
  // step 20, the step itself as step 20 ends, and the last at 30 ms.
  EXPECT_EQ(journal, (std::vector<std::string>{"step@20", "booked at start", "booked in step", "step@40",
                                               "booked later"}));
}

TEST(WorldFixedStepOrder, RealTimeEventsAtAStepsTimeKeepTheirBookingOrderWithIt) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  world.AtRealTime(Milliseconds(20), Note(journal, "real before"));
  AddStepper(scene, journal);
  // At scale 1 both clocks reach 20 ms together. The tie is settled by one booking order across
  // the two queues, not by letting one queue go first.
  world.AtRealTime(Milliseconds(20), Note(journal, "real after"));
  // Booked at 30 ms, after step 20 had already booked step 40, so the note comes behind that step.
  world.AtRealTime(Milliseconds(30),
                   [&] { world.AtRealTime(Milliseconds(40), Note(journal, "real later")); });
  world.Advance(Milliseconds(50));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"real before", "step@20", "real after", "step@40", "real later"}));
}

TEST(WorldFixedStepOrder, StepsFollowGameTimeUnderATimeScale) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  world.SetTimeScale(0.5f);
  AddStepper(scene, journal);
  world.AtRealTime(Milliseconds(40), Note(journal, "real 40"));
  // Covers 50 ms of game time at half scale, so the step at 60 is not reached.
  world.Advance(Milliseconds(100));
  // Game steps at 20 and 40 ms fall at 40 and 80 ms of real time; the step was booked first.
  EXPECT_EQ(journal, (std::vector<std::string>{"step@20", "real 40", "step@40"}));
}

TEST(WorldFixedStepOrder, EveryFixedUpdaterRunsOnceAStepInTheOrderTheyWereAdded) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  AddStepper(scene, journal, "a");
  AddStepper(scene, journal, "b");
  world.Advance(Milliseconds(40));
  EXPECT_EQ(journal, (std::vector<std::string>{"a@20", "b@20", "a@40", "b@40"}));
}

TEST(WorldFixedStepOrder, AComponentAddedInsideAStepJoinsTheChainFromTheNextStepOn) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  StepJournal& first = AddStepper(scene, journal, "a");
  first.during = [&] {
    // The new component is added while step 20 is under way and must not run in it, so no b@20
    // appears.
    if (world.GameTime() == Milliseconds(20)) AddStepper(scene, journal, "b");
  };
  world.Advance(Milliseconds(30));
  EXPECT_EQ(world.PendingEventCount(), 1u);  // one chain of steps, not one per joining component
  world.Advance(Milliseconds(30));
  EXPECT_EQ(journal, (std::vector<std::string>{"a@20", "a@40", "b@40", "a@60", "b@60"}));
}

TEST(WorldFixedStepOrder, StepsStopWhenTheLastFixedUpdaterGoesAndStartAgainOnTheGridWhenOneComes) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  StepJournal& first = AddStepper(scene, journal, "a");
  world.Advance(Milliseconds(25));
  // Removes the only fixed updater at 25 ms, so the step pending for 40 ms must go too. The
  // reference first is dead from here on.
  Destroy(first.gameObject());
  world.Advance(Milliseconds(30));
  EXPECT_EQ(world.PendingEventCount(), 0u);
  // Added at 55 ms of game time. Its first step falls on the next multiple of 20 ms, at 60, not 20
  // ms after it joined.
  AddStepper(scene, journal, "b");
  EXPECT_EQ(world.PendingEventCount(), 1u);
  world.Advance(Milliseconds(10));
  EXPECT_EQ(journal, (std::vector<std::string>{"a@20", "b@60"}));
}

TEST(WorldFixedStepOrder, AnEventCancelledInsideAStepDoesNotRunBeforeTheNextStep) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  const EventId doomed = world.AtGameTime(Milliseconds(30), Note(journal, "cancelled"));
  world.AtGameTime(Milliseconds(35), Note(journal, "kept"));
  StepJournal& stepper = AddStepper(scene, journal);
  // Runs again in step 40, where the id is long dead and the cancel does nothing.
  stepper.during = [&] { world.Cancel(doomed); };
  world.Advance(Milliseconds(40));
  // The cancelled event was the next one due after step 20, so the loop has to look at the queue
  // again after a step instead of using a head it read earlier.
  EXPECT_EQ(journal, (std::vector<std::string>{"step@20", "kept", "step@40"}));
}

TEST(WorldFixedStepOrder, ATimeScaleChangedInsideAStepPlacesTheNextStepsWithTheNewScale) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  StepJournal& stepper = AddStepper(scene, journal);
  // Takes effect at 20 ms, where both clocks still agree. Step 40 sets the same scale again, which
  // changes nothing.
  stepper.during = [&] { world.SetTimeScale(0.5f); };
  // Real time 50 is 30 ms after the change, and half of that is 15 ms of game time: 20 + 15 = 35.
  world.AtRealTime(Milliseconds(50), [&] {
    journal.push_back("real@game" + std::to_string(world.GameTime() / Milliseconds(1)));
  });
  // Ends at 20 + 25 = 45 ms of game time, before the step at 60.
  world.Advance(Milliseconds(70));
  // Step 40 falls 40 ms of real time after step 20, at 60 ms real.
  EXPECT_EQ(journal, (std::vector<std::string>{"step@20", "real@game35", "step@40"}));
}

}  // namespace
}  // namespace engine
