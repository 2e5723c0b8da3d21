// Tests of callbacks and callback lists: order, snapshots, removal, weak and strong targets.
#include "engine/core/Multicast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldLocal.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;

// Drives Callback and Multicast through small Listener components that append their tag to one
// vector, so call order and call count can both be read from it. The fixture owns that vector and
// a World with a loaded scene; Make supplies component targets, and Shout supplies callbacks tied
// to no component. A test fills a list, invokes it, in some cases destroys targets first or
// midway, and then compares the vector.
class Listener : public Component {
 public:
  std::vector<int>* log = nullptr;
  int tag = 0;
  void Hear() { log->push_back(tag); }
  // The tag fills the hundreds, so one number shows both receiver and argument: tag 2 called with
  // 7 logs 207.
  void HearValue(int v) { log->push_back(tag * 100 + v); }
};

class LoudListener : public Listener {};

struct MulticastFixture : ::testing::Test {
  // Declared ahead of the world and so destroyed after it, which keeps the listeners' log pointers
  // valid while the world is torn down.
  std::vector<int> heard;
  World world;
  Scene& scene = LoadScene(world);
  Listener& Make(int tag) {
    auto& l = scene.CreateObject("L" + std::to_string(tag)).AddComponent<Listener>();
    l.log = &heard;
    l.tag = tag;
    return l;
  }
  // Each call makes a distinct callback, even for an equal tag, so a test that removes an entry
  // has to keep the value it added.
  Callback<> Shout(int tag) {
    return Callback<>::Shared([this, tag] { heard.push_back(tag); });
  }
};

TEST_F(MulticastFixture, InvokeRunsTheCallbacksInTheOrderAdded) {
  Multicast<> list;
  list += Shout(1);
  list += Callback<>::Bind(&Make(2), &Listener::Hear);
  list += Shout(3);
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
}

TEST_F(MulticastFixture, ArgumentsReachEveryCallback) {
  Multicast<int> list;
  list += Callback<int>::Bind(&Make(1), &Listener::HearValue);
  list += Callback<int>::Bind(&Make(2), &Listener::HearValue);
  list(7);
  EXPECT_EQ(heard, (std::vector<int>{107, 207}));
}

TEST_F(MulticastFixture, AnInvocationRunsOverTheListAsItWasWhenItBegan) {
  Multicast<> list;
  const Callback<> late = Shout(99);
  const Callback<> second = Shout(2);
  list += Callback<>::Shared([&] {
    heard.push_back(1);
    list += late;    // not run by this invocation
    list -= second;  // still run by this invocation
  });
  list += second;
  // The run starts with the lambda and second, and logs 1 and 2, although the list holds the
  // lambda and late by the time second is called.
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  heard.clear();
  // This run starts with the lambda and late. The lambda adds late once more, which again waits
  // for a later run, and its removal of second finds nothing.
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1, 99}));
}

TEST_F(MulticastFixture, RemoveTakesOutTheLastEqualEntry) {
  Multicast<> list;
  const Callback<> a = Shout(1);
  list += a;
  list += Shout(2);
  list += a;
  list += Shout(3);
  // The list is 1, 2, 1, 3. Taking the last 1 leaves 1, 2, 3; taking the first would leave 2, 1,
  // 3.
  EXPECT_TRUE(list.Remove(a));
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(list.Remove(a));
  EXPECT_FALSE(list.Remove(a));
  EXPECT_EQ(list.Size(), 2u);
}

TEST_F(MulticastFixture, TwoBindsOfTheSameTargetAndMethodAreEqual) {
  Listener& l = Make(1);
  Listener& other = Make(2);
  EXPECT_TRUE(Callback<>::Bind(&l, &Listener::Hear) == Callback<>::Bind(&l, &Listener::Hear));
  EXPECT_FALSE(Callback<>::Bind(&l, &Listener::Hear) == Callback<>::Bind(&other, &Listener::Hear));
  Multicast<> list;
  list += Callback<>::Bind(&l, &Listener::Hear);
  // Removal works with a freshly built Bind, so a subscriber need not store the callback it added.
  list -= Callback<>::Bind(&l, &Listener::Hear);
  EXPECT_TRUE(list.Empty());
}

TEST_F(MulticastFixture, ABindThroughADerivedPointerEqualsOneThroughTheBase) {
  auto& loud = scene.CreateObject("Loud").AddComponent<LoudListener>();
  Listener* base = &loud;
  EXPECT_TRUE(Callback<>::Bind(&loud, &Listener::Hear) == Callback<>::Bind(base, &Listener::Hear));
}

TEST_F(MulticastFixture, ASharedCallbackIsEqualOnlyToCopiesOfItself) {
  const Callback<> a = Shout(1);
  const Callback<> copy = a;
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == Shout(1));
}

TEST_F(MulticastFixture, WeakEntriesWhoseTargetIsDestroyedAreSkipped) {
  Multicast<> list;
  Listener& gone = Make(1);
  list += Callback<>::Bind(&gone, &Listener::Hear);
  // The lambda never touches gone; the weak target alone decides whether it still runs.
  list += Callback<>::Weak(&gone, [&] { heard.push_back(11); });
  list += Callback<>::Bind(&Make(2), &Listener::Hear);
  Destroy(gone.gameObject());
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{2}));
  // Three entries are held, but the two aimed at gone are dead.
  EXPECT_EQ(list.LiveCount(), 1u);
  list += Shout(3);  // a change drops the dead entries
  EXPECT_EQ(list.Size(), 2u);
}

TEST_F(MulticastFixture, AWeakTargetDestroyedDuringTheInvocationIsSkippedFromThenOn) {
  Multicast<> list;
  Listener& second = Make(2);
  list += Callback<>::Shared([&] {
    heard.push_back(1);
    second.gameObject().SetActive(false);
    Destroy(second.gameObject());  // outside any frame: carried out at once
  });
  list += Callback<>::Bind(&second, &Listener::Hear);
  // The snapshot still contains second's entry, so its target has to be checked just before the
  // call, not when the run begins.
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST_F(MulticastFixture, AStrongCallbackKeepsItsTargetAlive) {
  Multicast<> list;
  std::weak_ptr<int> watch;
  {
    auto counter = std::make_shared<int>(0);
    watch = counter;
    // The lambda holds a raw pointer on purpose: a captured shared_ptr would keep the counter
    // alive by itself and hide whether the callback's target does.
    list += Callback<>::Strong(counter, [raw = counter.get()] { ++*raw; });
  }
  ASSERT_FALSE(watch.expired());
  list.Invoke();
  list.Invoke();
  EXPECT_EQ(*watch.lock(), 2);
  list.Clear();
  EXPECT_TRUE(watch.expired());
}

TEST_F(MulticastFixture, EmptyCallbacksAreNotAddedAndAnEmptyListInvokesNothing) {
  Multicast<> list;
  list += Callback<>{};
  // A null function makes an empty callback, which += leaves out just like a default one.
  list += Callback<>::Shared(nullptr);
  EXPECT_TRUE(list.Empty());
  list.Invoke();
  Callback<> empty;
  empty();
  EXPECT_FALSE(empty.IsAlive());
}

TEST_F(MulticastFixture, ACallbackListInPerWorldStateOutlivesTheSceneAndSkipsItsObjects) {
  struct Hub {
    Multicast<> onReset;
  };
  Listener& l = Make(5);
  WorldLocal<Hub>().onReset += Callback<>::Bind(&l, &Listener::Hear);
  // Replacing the scene destroys l, while the Hub belongs to the world and keeps its list with the
  // now dead entry.
  LoadScene(world, "Next");
  WorldLocal<Hub>().onReset.Invoke();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
