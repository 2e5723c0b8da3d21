// Tests of scene loading: held activation, the next-frame rule and replacement of the old scene.
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/object/Handle.h"
#include "engine/services/Log.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::QuietRecorder;
using testing::Recorder;
using Journal = std::vector<std::string>;

// Keeps an invocation and a routine going, to see them end with the scene.
class Busy : public Component {
 public:
  // Borrowed from the fixture. Both callbacks write through it without a check, so it must be set
  // before the first one fires.
  int* ticks = nullptr;
  // Starts two independent sources of ticks: the invocation first fires after 0.25 s and then at
  // that interval, while the routine ticks each 0.125 s.
  void Start() override {
    InvokeRepeating("Tick", 0.25f, 0.25f, [this] { ++*ticks; });
    StartCoroutine(Loop());
  }
  // Has no exit of its own: it runs until its component is destroyed with the scene.
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds{0.125f};
      ++*ticks;
    }
  }
};

struct SceneFixture : ::testing::Test {
  // The journal and the tick counter stand before the world because members are destroyed in
  // reverse order. The world's teardown unloads the active scene, whose recorders still write
  // OnDisable and OnDestroy here.
  Journal journal;
  int ticks = 0;
  World world;
  // Refers into the world, so it must be declared after it.
  SceneManager& scenes = world.scenes();

  void SetUp() override {
    for (std::string name : {"Menu", "Night1"}) {
      // The name is captured by value because the builder outlives this loop. It runs again for
      // each load of the scene, giving a new root object named after the scene.
      scenes.Register(name, [this, name](Scene& scene) {
        GameObject& root = scene.CreateObject(name);
        root.AddComponent<QuietRecorder>(journal);
        // The counter can be set after AddComponent because Start comes later, once the builder
        // has returned.
        root.AddComponent<Busy>().ticks = &ticks;
      });
    }
  }
};

TEST_F(SceneFixture, LoadNowBuildsAwakensAndStartsTheScene) {
  // Called between frames, LoadNow finishes the whole load before it returns, Start included.
  Scene* scene = scenes.LoadNow("Menu");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
  EXPECT_EQ(scenes.Active(), scene);
  EXPECT_EQ(journal, (Journal{"Menu.Awake", "Menu.OnEnable", "Menu.Start"}));
}

TEST_F(SceneFixture, ActiveSceneNameIsEmptyBeforeAnyLoad) {
  EXPECT_EQ(scenes.ActiveSceneName(), "");
  EXPECT_EQ(scenes.Active(), nullptr);
}

TEST_F(SceneFixture, ALoadCompletesNoEarlierThanTheEndOfTheNextFrame) {
  scenes.LoadNow("Menu");
  world.Advance(Seconds(0.1));
  AsyncOperation* op = nullptr;
  // The event falls 1 ms into the next frame, so the load starts while that frame is running. The
  // operation's address is carried out of the callback for the checks that follow.
  world.AtGameTime(world.GameTime() + Milliseconds(1), [&] { op = &scenes.LoadAsync("Night1"); });
  world.Advance(Seconds(0.1));  // the frame in which the load started
  ASSERT_NE(op, nullptr);
  // The frame that was already running when the load began doesn't count as its next frame.
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
  world.Advance(Seconds(0.1));  // the old scene runs this whole frame, then the new one takes over
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Night1");
}

TEST_F(SceneFixture, ALoadStartedBetweenFramesCompletesAtTheEndOfTheNextOne) {
  scenes.LoadNow("Menu");
  // The operation stays readable after the load has completed, so the reference can be kept across
  // the frame.
  AsyncOperation& op = scenes.LoadAsync("Night1");
  EXPECT_FALSE(op.isDone());
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(op.isDone());
}

TEST_F(SceneFixture, AHeldLoadWaitsUntilActivationIsAllowed) {
  scenes.LoadNow("Menu");
  AsyncOperation& op = scenes.LoadAsync("Night1");
  // This must be cleared before the next frame advances, or the load would complete at the end of
  // it.
  op.allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) world.Advance(Seconds(0.1));
  EXPECT_FALSE(op.isDone());
  // Progress rests at 0.9 while activation is held, however many frames pass, and reaches 1 when
  // the load is done.
  EXPECT_FLOAT_EQ(op.progress(), 0.9f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
  op.allowSceneActivation = true;
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "Night1");
}

TEST_F(SceneFixture, ReplacementDisablesAndDestroysTheOldSceneBeforeTheNewOneAwakens) {
  scenes.LoadNow("Menu");
  Handle<GameObject> old(scenes.Active()->Find("Menu"));
  // Drops the first scene's own start-up entries, so the comparison begins with the replacement.
  journal.clear();
  scenes.LoadAsync("Night1");
  world.Advance(Seconds(0.1));
  EXPECT_EQ(journal,
            (Journal{"Menu.OnDisable", "Menu.OnDestroy", "Night1.Awake", "Night1.OnEnable", "Night1.Start"}));
  EXPECT_FALSE(old);
}

TEST_F(SceneFixture, TheOldScenesRoutinesAndInvocationsEndWithIt) {
  scenes.LoadNow("Menu");
  world.Advance(Seconds(1));
  const int menuTicks = ticks;
  EXPECT_GT(menuTicks, 0);
  scenes.LoadNow("Night1");
  // Only the new scene's own invocation and routine remain, plus nothing left over from the menu.
  const std::size_t pending = world.PendingEventCount();
  // One event is the next repeat of the invocation and the other is the wake-up of the routine.
  // Anything left from the menu would raise the count.
  EXPECT_EQ(pending, 2u);
  // Starts the count afresh, so that the menu's ticks don't mix with the new scene's.
  ticks = 0;
  world.Advance(Seconds(1));
  // One second holds four steps of 0.25 s and eight of 0.125 s, with the steps that land exactly
  // on the second included.
  EXPECT_EQ(ticks, 4 + 8);
}

TEST_F(SceneFixture, OnSceneActivatedRunsWithEachNewScene) {
  std::vector<std::string> activated;
  scenes.OnSceneActivated([&](Scene& s) { activated.push_back(s.name()); });
  scenes.LoadNow("Menu");
  scenes.LoadAsync("Night1");
  world.Advance(Seconds(0.1));
  EXPECT_EQ(activated, (std::vector<std::string>{"Menu", "Night1"}));
}

TEST_F(SceneFixture, OnSceneBuildingRunsWithTheNewEmptySceneOnceTheOldOneIsGone) {
  std::vector<std::string> building;
  // The hook runs ahead of the scene's builder, which is why the object count it sees is 0. It
  // writes to the shared journal as well, to place it among the life-cycle calls.
  scenes.OnSceneBuilding([&](Scene& s) {
    building.push_back(s.name() + " " + std::to_string(s.ObjectCount()));
    journal.push_back("building " + s.name());
  });
  scenes.LoadNow("Menu");
  scenes.LoadNow("Night1");
  EXPECT_EQ(building, (std::vector<std::string>{"Menu 0", "Night1 0"}));
  const auto at = std::find(journal.begin(), journal.end(), "building Night1");
  ASSERT_NE(at, journal.end());
  // Stepping back is valid because the menu's entries come before this one in the journal.
  EXPECT_EQ(*(at - 1), "Menu.OnDestroy") << "the old scene is gone first";
  EXPECT_EQ(*(at + 1), "Night1.Awake");
}

TEST_F(SceneFixture, AnUnknownSceneLogsAnErrorAndChangesNothing) {
  scenes.LoadNow("Menu");
  AsyncOperation& op = scenes.LoadAsync("Nowhere");
  // The operation for an unknown name is done from the start, so code that waits for it doesn't
  // wait for ever.
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(scenes.LoadNow("Nowhere"), nullptr);
  world.Advance(Seconds(0.1));
  EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back().level, LogLevel::Error);
}

TEST_F(SceneFixture, ReloadingTheActiveSceneByNameGivesAFreshCopy) {
  scenes.LoadNow("Night1");
  Handle<GameObject> first(scenes.Active()->Find("Night1"));
  scenes.LoadAsync(scenes.ActiveSceneName());
  world.Advance(Seconds(0.1));
  // The name is the same before and after, so the old handle is what shows that the object was
  // replaced and not kept.
  EXPECT_FALSE(first);
  EXPECT_NE(scenes.Active()->Find("Night1"), nullptr);
}

TEST_F(SceneFixture, LoadsCompleteOnePerFrameInTheOrderStarted) {
  scenes.LoadNow("Menu");
  AsyncOperation& first = scenes.LoadAsync("Night1");
  AsyncOperation& second = scenes.LoadAsync("Menu");
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(first.isDone());
  EXPECT_FALSE(second.isDone());
  // The second load gets its turn here, taking the scene from Night1 back to Menu.
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(second.isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
}

TEST_F(SceneFixture, AHeldLoadHoldsBackTheLoadsStartedAfterIt) {
  scenes.LoadNow("Menu");
  AsyncOperation& held = scenes.LoadAsync("Night1");
  held.allowSceneActivation = false;
  AsyncOperation& next = scenes.LoadAsync("Menu");
  world.Advance(Seconds(0.1));
  EXPECT_FALSE(next.isDone());
  held.allowSceneActivation = true;
  // Two frames are needed, as one load completes per frame: the held one first, then the one
  // queued behind it.
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  EXPECT_TRUE(held.isDone());
  EXPECT_TRUE(next.isDone());
}

TEST_F(SceneFixture, CompletedCallbacksRunOnceAfterTheNewSceneStarted) {
  scenes.LoadNow("Menu");
  AsyncOperation& op = scenes.LoadAsync("Night1");
  std::string seen;
  // The text is put together when the callback runs, so a call made too early would show the old
  // scene's name or "not done".
  op.OnCompleted([&] { seen = scenes.ActiveSceneName() + (op.isDone() ? " done" : " not done"); });
  world.Advance(Seconds(0.1));
  world.Advance(Seconds(0.1));
  EXPECT_EQ(seen, "Night1 done");
}

// Changes scene from Update: the change must wait until the frame has run over the old scene.
class Changer : public Component {
 public:
  void Update() override {
    // Update runs again in later frames, so the flag keeps the load from being asked for twice.
    if (done) return;
    done = true;
    // Unlike a call between frames, this one can't replace the scene at once: the component making
    // it belongs to that scene.
    world().scenes().LoadNow("Night1");
    after = world().scenes().ActiveSceneName();
  }
  bool done = false;
  std::string after;
};

TEST_F(SceneFixture, LoadNowFromInsideAFrameWaitsUntilTheFrameHasRun) {
  scenes.LoadNow("Menu");
  auto& changer = scenes.Active()->CreateObject("Changer").AddComponent<Changer>();
  // The change of scene destroys the component, which leaves the plain reference dangling; the
  // handle can still be asked.
  Handle<Changer> handle(changer);
  world.Advance(Seconds(0.1));
  EXPECT_FALSE(handle);
  EXPECT_EQ(scenes.ActiveSceneName(), "Night1");
}

TEST_F(SceneFixture, PerWorldStateSurvivesSceneChanges) {
  struct Carried {
    int nights = 0;
  };
  scenes.LoadNow("Menu");
  // The state is found by its type and belongs to the world, not to a scene. The second lookup
  // must give the same instance, with its 3 intact.
  world.Local<Carried>().nights = 3;
  scenes.LoadNow("Night1");
  EXPECT_EQ(world.Local<Carried>().nights, 3);
}

TEST_F(SceneFixture, TheWorldsTeardownUnloadsTheActiveScene) {
  // Declared outside the inner block because the world's destructor still writes to it at the
  // closing brace.
  Journal teardown;
  {
    World other;
    other.scenes().Register("X",
                            [&](Scene& s) { s.CreateObject("X").AddComponent<QuietRecorder>(teardown); });
    other.scenes().LoadNow("X");
  }
  EXPECT_EQ(teardown, (Journal{"X.Awake", "X.OnEnable", "X.Start", "X.OnDisable", "X.OnDestroy"}));
}

}  // namespace
}  // namespace engine
