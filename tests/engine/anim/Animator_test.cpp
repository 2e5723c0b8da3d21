// Tests of the animator: triggers switch states, animation events call bound callbacks at their times.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ModelTestWorld.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {

// Drives an animator through its triggers and advances the world in frames, checking which state
// it is in and when its events fire. A trigger enters a state, that state's time runs on game
// time, each event reached calls whatever is bound under its name, and a state with a follow-up
// moves on at its end. The bound receiver stores the game time of each call, so tests can compare
// exact times and not only counts. The last test makes its own world because it needs to control
// when the scene is built and loaded.
class Transition : public Component {
 public:
  void OnAnimationOver() { overAt.push_back(world().GameTime()); }
  std::vector<Duration> overAt;
};

class AnimatorTest : public enginetest::ModelTestWorld {
 protected:
  AnimatorTest() {
    GameObject& object = Make("transition");
    animator = &object.AddComponent<Animator>();
    script = &object.AddComponent<Transition>();
    animator->AddState("idle", 0.0f);
    animator->AddState("closing", 1.0f, "closed");
    animator->AddState("closed", 0.0f);
    animator->AddState("opening", 0.5f, "idle");
    // The event sits at the very end of the 1 s state, the same instant the follow-up "closed" is
    // due, so it must still be called before the state is left.
    animator->AddEvent("closing", 1.0f, "OnAnimationOver");
    animator->AddTransition("sceneClosing", "closing");
    animator->AddTransition("sceneOpening", "opening");
    animator->BindEvent("OnAnimationOver", Callback<>::Bind(script, &Transition::OnAnimationOver));
    animator->SetDefaultState("idle");
  }
  Animator* animator = nullptr;
  Transition* script = nullptr;
};

TEST_F(AnimatorTest, ItStartsInItsDefaultState) {
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, ATriggerEntersItsState) {
  animator->SetTrigger("sceneClosing");
  EXPECT_EQ(animator->CurrentState(), "closing");
  Run(0.5, 0.25);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
}

TEST_F(AnimatorTest, TheEndEventCallsTheBoundOperationAtItsExactTime) {
  // With 0.7 s frames the event falls inside the second frame, 0.7 to 1.4 s, yet the recorded time
  // must be start + 1.0 and not the frame's end at 1.4.
  for (double frame : {1.0 / 30.0, 1.0 / 144.0, 0.7}) {
    script->overAt.clear();
    const Duration start = world.GameTime();
    animator->SetTrigger("sceneClosing");
    Run(2.0, frame);
    ASSERT_EQ(script->overAt.size(), 1u) << frame;
    EXPECT_EQ(script->overAt[0], start + Seconds(1.0)) << frame;
    EXPECT_EQ(animator->CurrentState(), "closed");
  }
}

TEST_F(AnimatorTest, AStateWithAFollowUpMovesOnAtItsEnd) {
  animator->SetTrigger("sceneOpening");
  Run(0.4, 0.2);
  EXPECT_EQ(animator->CurrentState(), "opening");
  Run(0.2, 0.2);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, AnotherTriggerCutsTheStatesEventsShort) {
  animator->SetTrigger("sceneClosing");
  // Leaves "closing" at 0.5 s, ahead of its event at 1.0 s. The later run passes that moment, so
  // an event left over from the old state would show up.
  Run(0.5);
  animator->SetTrigger("sceneOpening");
  Run(2.0);
  EXPECT_TRUE(script->overAt.empty());
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, AnUnknownTriggerChangesNothing) {
  animator->SetTrigger("dance");
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"dance"}));
}

TEST_F(AnimatorTest, APausedGameHoldsTheAnimation) {
  animator->SetTrigger("sceneClosing");
  // At scale 0 five real seconds add no game time, so the event is still a full second away when
  // the scale returns to 1.
  world.SetTimeScale(0.0f);
  Run(5.0);
  EXPECT_TRUE(script->overAt.empty());
  world.SetTimeScale(1.0f);
  Run(1.0, 0.5);
  EXPECT_EQ(script->overAt.size(), 1u);
}

TEST_F(AnimatorTest, ADestroyedReceiverIsSkipped) {
  animator->SetTrigger("sceneClosing");
  // Only the receiver goes; the state must still run out and move on. The script pointer is not
  // used after this.
  Destroy(*script);
  Run(2.0);
  EXPECT_EQ(animator->CurrentState(), "closed");
}

TEST_F(AnimatorTest, ATriggerSetWhileDisabledIsTakenWhenEnabledAgain) {
  animator->SetEnabled(false);
  // A disabled animator has no current state, which reads as an empty name.
  EXPECT_EQ(animator->CurrentState(), "");
  animator->SetTrigger("sceneOpening");
  Run(1.0);
  EXPECT_EQ(animator->CurrentState(), "");
  animator->SetEnabled(true);
  // The kept trigger wins over the default state. The state also begins now: had the disabled
  // second counted, the 0.5 s of "opening" would be over and "idle" would show.
  EXPECT_EQ(animator->CurrentState(), "opening");
}

TEST_F(AnimatorTest, EventsAtTheSameTimeRunInTheOrderAdded) {
  std::vector<std::string> calls;
  animator->AddState("flash", 0.2f);
  animator->AddEvent("flash", 0.1f, "A");
  animator->AddEvent("flash", 0.1f, "B");
  // An event placed beyond the state's length is pulled back to its end, so this one fires at
  // state time 0.2 and not at 5.
  animator->AddEvent("flash", 5.0f, "C");
  animator->BindEvent("A", Callback<>::Weak(script, [&] { calls.push_back("A"); }));
  animator->BindEvent("B", Callback<>::Weak(script, [&] { calls.push_back("B"); }));
  animator->BindEvent(
      "C", Callback<>::Weak(script, [&] { calls.push_back("C@" + std::to_string(animator->StateTime())); }));
  animator->Play("flash");
  Run(1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C@" + std::to_string(0.2f)}));
}

// An animator set up by a scene builder starts with the scene, and one on an object the builder hides
// never runs its events: the scene is not live while it is being built.
TEST(AnimatorInABuiltScene, StartsWithTheSceneAndStaysStillOnAHiddenObject) {
  World world;
  std::vector<std::string> fired;
  world.scenes().Register("Built", [&fired](Scene& scene) {
    for (const char* name : {"shown", "hidden"}) {
      GameObject& object = scene.CreateObject(name);
      auto& animator = object.AddComponent<Animator>();
      animator.AddState("story", 1.0f);
      animator.AddEvent("story", 1.0f, "End");
      animator.BindEvent("End", Callback<>::Shared([&fired, name] { fired.emplace_back(name); }));
      animator.SetDefaultState("story");
      if (std::string(name) == "hidden") object.SetActive(false);
    }
  });
  // Moves the clock on before loading, so a state timed from the world's start instead of the
  // scene's would already be over at the check 0.5 s after the load.
  world.AdvanceSeconds(5.0);
  world.scenes().LoadNow("Built");
  world.AdvanceSeconds(0.5);
  EXPECT_TRUE(fired.empty());
  world.AdvanceSeconds(1.0);
  EXPECT_EQ(fired, std::vector<std::string>{"shown"});
}

}  // namespace
}  // namespace engine
