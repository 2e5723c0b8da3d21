// Tests of a scene's objects: finding them, iterating safely and making objects in a loaded scene.
#include "engine/object/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;
using testing::QuietRecorder;

// A scene is loaded into a fresh world, objects and components are made in it, and the scene is
// then asked for them by name, by type or by iteration. Making and destroying also moves the
// scene's revision, and destruction asked for during an iteration is put off until it ends.
class Marker : public Component {};

TEST(Scene, FindGivesTheFirstObjectOfANameAtAnyDepth) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& a = scene.CreateObject("A");
  // This nested object is made before the root of the same name, so it must win; a search of the
  // roots alone would give the other.
  GameObject& deep = a.CreateChild("Deep");
  scene.CreateObject("Deep");
  EXPECT_EQ(scene.Find("Deep"), &deep);
  EXPECT_EQ(scene.Find("None"), nullptr);
}

TEST(Scene, FindComponentsGivesEveryMatchInCreationOrder) {
  World world;
  Scene& scene = LoadScene(world);
  auto& first = scene.CreateObject("1").AddComponent<Marker>();
  auto& second = scene.CreateObject("2").CreateChild("2a").AddComponent<Marker>();
  EXPECT_EQ(scene.FindComponent<Marker>(), &first);
  EXPECT_EQ(scene.FindComponents<Marker>(), (std::vector<Marker*>{&first, &second}));
}

TEST(Scene, TheRevisionMovesWithEveryObjectOrComponentMadeOrFreedAndNoOtherSceneHasIt) {
  World world;
  Scene& scene = LoadScene(world);
  std::vector<std::uint64_t> seen{scene.Revision()};
  GameObject& object = scene.CreateObject("A");
  seen.push_back(scene.Revision());
  Marker& marker = object.AddComponent<Marker>();
  seen.push_back(scene.Revision());
  object.SetActive(false);  // what a frame changes leaves it alone
  EXPECT_EQ(scene.Revision(), seen.back());
  Destroy(marker);
  seen.push_back(scene.Revision());
  Destroy(object);
  seen.push_back(scene.Revision());
  Scene other(world, "Other");
  seen.push_back(other.Revision());
  // Sorting puts equal values side by side, so finding no equal neighbours proves that the six
  // samples differ. It doesn't demand that they rise.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(Scene, DestroyingObjectsWhileIteratingWaitsUntilTheIterationEnds) {
  World world;
  Scene& scene = LoadScene(world);
  for (int i = 0; i < 5; ++i) scene.CreateObject("O" + std::to_string(i));
  int seen = 0;
  scene.ForEachObject([&](GameObject& o) {
    ++seen;
    Destroy(o);
    // An object made during the iteration is visited as well: five from the loop and this one give
    // six calls.
    if (seen == 1) scene.CreateObject("Late");
  });
  EXPECT_EQ(seen, 6);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, ObjectsMadeInALoadedSceneComeToLifeAtOnce) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = LoadScene(world);
  EXPECT_TRUE(scene.IsLoaded());
  scene.CreateObject("Runtime").AddComponent<QuietRecorder>(journal);
  // Both calls are recorded before a frame has advanced; Start is not among them yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"Runtime.Awake", "Runtime.OnEnable"}));
}

}  // namespace
}  // namespace engine
