// Tests of event lists: the callbacks scene data binds to a script's named moments.
#include "engine/core/EventList.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

// Adds listeners to an event list and invokes it, checking who runs, in what order and with which
// arguments. Listeners are plain callables or are tied to a component, and the tied ones are
// skipped once that component is destroyed. The recording component stores the values it receives.
class Target : public Component {
 public:
  std::vector<int> got;
  void Take(int v) { got.push_back(v); }
};

TEST(EventList, ListenersRunInTheOrderAddedWithTheArguments) {
  EventList<int> list;
  std::vector<int> got;
  list.AddListener([&](int v) { got.push_back(v); });
  list.AddListener([&](int v) { got.push_back(v * 10); });
  list.Invoke(3);
  EXPECT_EQ(got, (std::vector<int>{3, 30}));
  EXPECT_EQ(list.Size(), 2u);
}

TEST(EventList, AnEmptyListDoesNothingAndRemoveAllListenersEmptiesIt) {
  EventList<> list;
  EXPECT_TRUE(list.Empty());
  list.Invoke();
  int runs = 0;
  list.AddListener([&] { ++runs; });
  list.RemoveAllListeners();
  list.Invoke();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(list.Empty());
}

TEST(EventList, AListenerBoundToADestroyedObjectIsSkipped) {
  World world;
  Scene& scene = testing::LoadScene(world);
  auto& target = scene.CreateObject("T").AddComponent<Target>();
  auto& survivor = scene.CreateObject("S").AddComponent<Target>();
  EventList<int> list;
  list.AddListener(&target, &Target::Take);
  // Adds one to the value, so its record of 2 and 3 shows it ran both times, after the destroyed
  // target as well as before.
  list.AddListener(survivor, [&](int v) { survivor.Take(v + 1); });
  list.Invoke(1);
  Destroy(target);
  list.Invoke(2);
  EXPECT_EQ(survivor.got, (std::vector<int>{2, 3}));
}

TEST(EventList, AListenerAddedDuringAnInvocationRunsFromTheNextOne) {
  EventList<> list;
  int late = 0;
  // The list grows while it is being walked. Each Invoke adds one more listener, and the second
  // runs only the one added by the first, so the count is 1 and not 2.
  list.AddListener([&] { list.AddListener([&] { ++late; }); });
  list.Invoke();
  EXPECT_EQ(late, 0);
  list.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace engine
