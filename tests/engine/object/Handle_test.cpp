// Tests of handles: weak references that turn null when their object is destroyed.
#include "engine/object/Handle.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;

// Handles are taken to objects and components in a loaded scene, the target is then ended by
// Destroy or by loading another scene, and the handle must read as null from then on. Equality is
// checked both while the target lives and after it has gone.
class Thing : public Component {};

TEST(Handle, ADefaultHandleIsNull) {
  Handle<GameObject> h;
  EXPECT_FALSE(h);
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_TRUE(h == nullptr);
}

TEST(Handle, AHandleGivesItsObjectUntilTheObjectIsDestroyed) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& go = scene.CreateObject("Target");
  auto& thing = go.AddComponent<Thing>();
  Handle<GameObject> object(go);
  Handle<Thing> component(&thing);
  EXPECT_EQ(object.Get(), &go);
  EXPECT_EQ(object->name, "Target");
  EXPECT_EQ(component.Get(), &thing);
  // Destroying the object takes its components with it, so the component's handle turns null too.
  Destroy(go);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
}

TEST(Handle, HandlesTurnNullWhenTheirSceneIsUnloaded) {
  World world;
  Scene& scene = LoadScene(world, "One");
  Handle<GameObject> h(scene.CreateObject("Old"));
  // Loading the second scene replaces the first; nothing destroys the object by name.
  LoadScene(world, "Two");
  EXPECT_FALSE(h);
}

TEST(Handle, HandlesMadeFromTheSameObjectAreEqualEvenAfterItIsGone) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  Handle<GameObject> a1(a), a2(&a), bh(b);
  // Converting to a handle of the base type keeps the identity, so mixed types still compare
  // equal.
  Handle<Object> base = a1;
  EXPECT_TRUE(a1 == a2);
  EXPECT_FALSE(a1 == bh);
  EXPECT_TRUE(base == a1);
  Destroy(a);
  EXPECT_TRUE(a1 == a2);
}

TEST(Handle, ResetMakesItNull) {
  World world;
  Scene& scene = LoadScene(world);
  Handle<GameObject> h(scene.CreateObject("A"));
  h.Reset();
  EXPECT_FALSE(h);
}

TEST(Handle, AHandleMadeFromNullIsNull) {
  // The typed null goes through the pointer constructor.
  Handle<Thing> h(static_cast<Thing*>(nullptr));
  EXPECT_FALSE(h);
}

}  // namespace
}  // namespace engine
