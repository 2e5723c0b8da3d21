// Tests of game objects: activation through children, deferred destroy and finding components.
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::Journal;
using testing::QuietRecorder;
using testing::Recorder;
using GameObjectActivation = testing::SceneWorld;
using GameObjectDestroy = testing::SceneWorld;
using GameObjectComponents = testing::SceneWorld;

// The grandchild keeps its own switch on while the hierarchy counts it as off; the two are
// separate states. Callbacks go from the parent down, both when switching off and when switching
// on.
TEST_F(GameObjectActivation, ChildrenFollowTheirParentsActivation) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  GameObject& grandchild = child.CreateChild("G");
  parent.AddComponent<QuietRecorder>(journal);
  child.AddComponent<QuietRecorder>(journal);
  grandchild.AddComponent<QuietRecorder>(journal);
  world.Advance(Seconds(0.1));
  journal.clear();

  parent.SetActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  EXPECT_TRUE(grandchild.activeSelf());
  EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
  journal.clear();
  parent.SetActive(true);
  EXPECT_TRUE(grandchild.activeInHierarchy());
  EXPECT_EQ(journal, (Journal{"P.OnEnable", "C.OnEnable", "G.OnEnable"}));
}

// The child's own switch is off, so the parent's return changes nothing for it and no callback is
// made.
TEST_F(GameObjectActivation, AChildSwitchedOffItselfStaysOffWhenItsParentComesBack) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  child.AddComponent<QuietRecorder>(journal);
  child.SetActive(false);
  parent.SetActive(false);
  journal.clear();
  parent.SetActive(true);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(journal.empty());
}

// The child's own switch is on, but a live scene isn't enough for Awake: the parent must be active
// too. Awake and OnEnable then arrive inside the parent's SetActive.
TEST_F(GameObjectActivation, AChildMadeUnderAnInactiveParentIsInactiveInTheHierarchy) {
  GameObject& parent = scene.CreateObject("P");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("C");
  child.AddComponent<QuietRecorder>(journal);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable"}));
}

// The object is active from creation, so the first call is a repeat as well. One real change gives
// one OnDisable.
TEST_F(GameObjectActivation, SettingTheSameStateAgainDoesNothing) {
  GameObject& go = scene.CreateObject("O");
  go.AddComponent<QuietRecorder>(journal);
  journal.clear();
  go.SetActive(true);
  go.SetActive(false);
  go.SetActive(false);
  EXPECT_EQ(journal, (Journal{"O.OnDisable"}));
}

// Switches another object off from its OnEnable: activation must not run on into stale state.
class SwitchOff : public Component {
 public:
  GameObject* target = nullptr;
  void OnEnable() override {
    // Null until a test sets it, so an OnEnable that runs inside AddComponent does nothing.
    if (target) target->SetActive(false);
  }
};

TEST_F(GameObjectActivation, AnOnEnableThatSwitchesTheParentOffAgainIsRespected) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& first = parent.CreateChild("First");
  // Created after First, so activation reaches First, and with it the switch-off, before it gets
  // here.
  GameObject& second = parent.CreateChild("Second");
  second.AddComponent<QuietRecorder>(journal);
  // With the parent off, adding SwitchOff doesn't run its OnEnable yet, which leaves time to set
  // the target. It then fires in the middle of the SetActive(true) below.
  parent.SetActive(false);
  first.AddComponent<SwitchOff>().target = &parent;
  journal.clear();
  parent.SetActive(true);
  EXPECT_FALSE(parent.activeSelf());
  EXPECT_FALSE(second.activeInHierarchy());
  // Second never came on, so it gets neither OnEnable nor OnDisable.
  EXPECT_TRUE(journal.empty());
}

// ---- Destroy ----

class Killer : public Component {
 public:
  std::vector<GameObject*> targets;
  void Update() override {
    for (GameObject* t : targets) Destroy(t);
    // The objects are gone by the next frame, so their pointers must not stay in the list.
    targets.clear();
  }
};

// The killer was created first and updates first, yet both targets still get their Update in that
// frame. The victim is listed twice but gets one OnDisable and one OnDestroy, and the next frame
// leaves the journal empty. The one object that remains is the killer's own.
TEST_F(GameObjectDestroy, DestroyingDuringUpdateIsDeferredToTheEndOfTheFrame) {
  auto& killer = scene.CreateObject("K").AddComponent<Killer>();
  GameObject& victim = scene.CreateObject("V");
  victim.AddComponent<Recorder>(journal);
  GameObject& bystander = scene.CreateObject("B");
  bystander.AddComponent<Recorder>(journal);
  world.Advance(Seconds(0.1));
  killer.targets = {&victim, &bystander, &victim};
  journal.clear();
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal,
            (Journal{"V.Update", "B.Update", "V.OnDisable", "V.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  journal.clear();
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(scene.ObjectCount(), 1u);
}

// The whole tree is switched off before any part of it gets OnDestroy, parent first in both
// passes. An OnDestroy can therefore rely on its children being disabled but still there.
TEST_F(GameObjectDestroy, DestroyingAParentDestroysItsChildrenWithTheirComponents) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  child.AddComponent<QuietRecorder>(journal);
  parent.AddComponent<QuietRecorder>(journal);
  Handle<GameObject> childHandle(child);
  journal.clear();
  Destroy(parent);
  EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Carrying out the parent's destroy takes the child with it, while the child still has its own
// place in the queue. That entry must not touch the child a second time.
TEST_F(GameObjectDestroy, DestroyingAChildAlsoQueuedWithItsParentIsSafe) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  world.AtGameTime(Seconds(0.1), [&] {
    Destroy(parent);
    Destroy(child);
  });
  world.Advance(Seconds(1));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

class Chain : public Component {
 public:
  GameObject* next = nullptr;
  // A null next is passed on as it is, since Destroy accepts null.
  void OnDestroy() override { Destroy(next); }
};

// The second request arrives while the first is being carried out, so the queue grows as it is
// worked through. No frame is running, and both objects are gone when the outer Destroy returns.
TEST_F(GameObjectDestroy, ADestroyAskedForInOnDestroyIsCarriedOutInTheSameFlush) {
  GameObject& first = scene.CreateObject("First");
  GameObject& second = scene.CreateObject("Second");
  first.AddComponent<Chain>().next = &second;
  Destroy(first);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Inside an event the destroy is only queued: the reference is still good for the rest of the
// callback, but a search by name already skips the object.
TEST_F(GameObjectDestroy, ADestroyQueuedObjectIsNoLongerFoundButStillAlive) {
  GameObject& go = scene.CreateObject("Doomed");
  go.AddComponent<QuietRecorder>(journal);
  world.AtGameTime(Seconds(0.1), [&] {
    Destroy(go);
    EXPECT_TRUE(go.IsAlive());
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
  });
  world.Advance(Seconds(1));
}

TEST_F(GameObjectDestroy, DestroyOfNullOrOfAnAlreadyDestroyedObjectDoesNothing) {
  // The cast gives the null a pointer type, so the call goes to the overload that takes a pointer.
  Destroy(static_cast<Object*>(nullptr));
  GameObject& go = scene.CreateObject("Once");
  world.AtGameTime(Seconds(0.1), [&] {
    Destroy(go);
    // The object is already queued but not yet gone, so this reference is still valid; the repeat
    // has no further effect.
    Destroy(go);
  });
  world.Advance(Seconds(1));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// ---- Components and children ----

class Other : public Component {};

// The type asked for may be a base class: Component matches all three, and the first one added is
// returned. A type that isn't on the object gives null.
TEST_F(GameObjectComponents, GetComponentFindsByTypeAndGetComponentsFindsAllInOrder) {
  GameObject& go = scene.CreateObject("O");
  auto& first = go.AddComponent<QuietRecorder>(journal);
  auto& other = go.AddComponent<Other>();
  auto& second = go.AddComponent<QuietRecorder>(journal);
  EXPECT_EQ(go.GetComponent<QuietRecorder>(), &first);
  EXPECT_EQ(go.GetComponent<Other>(), &other);
  EXPECT_EQ(go.GetComponent<Component>(), &first);
  EXPECT_EQ(go.GetComponents<QuietRecorder>(), (std::vector<QuietRecorder*>{&first, &second}));
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(&first.gameObject(), &go);
}

// Deep lies two levels down but inside the first branch, so it is found before the nearer
// component on B. FindChild, in contrast, looks at direct children alone and doesn't find Deep.
TEST_F(GameObjectComponents, GetComponentInChildrenLooksAtTheObjectFirstThenDepthFirst) {
  GameObject& root = scene.CreateObject("R");
  GameObject& a = root.CreateChild("A");
  GameObject& deep = a.CreateChild("Deep");
  auto& found = deep.AddComponent<Other>();
  root.CreateChild("B").AddComponent<Other>();
  EXPECT_EQ(root.GetComponentInChildren<Other>(), &found);
  EXPECT_EQ(root.FindChild("A"), &a);
  EXPECT_EQ(root.FindChild("Deep"), nullptr);
  EXPECT_EQ(deep.parent(), &a);
}

class Spawner : public Component {
 public:
  Journal* journal = nullptr;
  bool spawned = false;
  void Update() override {
    // Without this guard a new Recorder would be added in every frame.
    if (spawned) return;
    spawned = true;
    gameObject().AddComponent<Recorder>(*journal).name = "Spawned";
  }
};

// The new component gets Awake and OnEnable at once, noted as "S" because its name is set
// afterwards. The Starts of that frame are over, so it gets no Update either; both come in the
// next frame, Start first.
TEST_F(GameObjectComponents, AComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  scene.CreateObject("S").AddComponent<Spawner>().journal = &journal;
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"S.Awake", "S.OnEnable"}));
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal, (Journal{"S.Awake", "S.OnEnable", "Spawned.Start", "Spawned.Update"}));
}

}  // namespace
}  // namespace engine
