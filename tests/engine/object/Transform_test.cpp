// Tests of transforms: local values, and world values through the chain of parents.
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LoadScene;

// World values come from local ones through the parent's scale, rotation and position, and the
// setters of world values run that chain backwards. Rotations leave small rounding errors, so
// vectors that went through one are compared here axis by axis to within 0.0001.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ARootObjectsWorldValuesAreItsLocalValues) {
  World world;
  Scene& scene = LoadScene(world);
  Transform& t = scene.CreateObject("R").transform();
  t.SetPosition({1, 2, 3});
  EXPECT_EQ(t.localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(t.parent(), nullptr);
}

TEST(Transform, AChildsPositionGoesThroughItsParentsPositionRotationAndScale) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& parent = scene.CreateObject("P");
  Transform& p = parent.transform();
  p.localPosition = {10, 0, 0};
  p.SetLocalEulerAngles({0, 90, 0});  // yaw a quarter turn: forward becomes +x
  p.SetLocalScale({2, 2, 2});
  Transform& c = parent.CreateChild("C").transform();
  c.localPosition = {0, 0, 1};
  // Scale makes (0, 0, 1) into (0, 0, 2), the yaw turns it to (2, 0, 0), and the parent's position
  // brings it to (12, 0, 0).
  ExpectNear(c.position(), {12, 0, 0});
  EXPECT_EQ(c.parent(), &p);
  // Backwards: (10, 4, 0) less the parent's position is (0, 4, 0), the yaw leaves y alone, and
  // halving gives (0, 2, 0).
  c.SetPosition({10, 4, 0});
  ExpectNear(c.localPosition, {0, 2, 0});
  ExpectNear(c.lossyScale(), {2, 2, 2});
}

TEST(Transform, SettingTheWorldRotationOfAChildUndoesItsParentsRotation) {
  World world;
  Scene& scene = LoadScene(world);
  GameObject& parent = scene.CreateObject("P");
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  Transform& c = parent.CreateChild("C").transform();
  c.SetRotation(Quaternion::Identity());
  // The child needs -90 degrees to cancel its parent's 90, which reads back as 270.
  ExpectNear(c.localEulerAngles(), {0, 270, 0});
  ExpectNear(c.forward(), {0, 0, 1});
}

TEST(Transform, InverseTransformPointUndoesTransformPoint) {
  World world;
  Scene& scene = LoadScene(world);
  Transform& t = scene.CreateObject("T").transform();
  t.localPosition = {1, -2, 5};
  t.SetLocalEulerAngles({30, 45, 10});
  // With uneven scale and a turn on three axes, undoing the steps in the wrong order would miss
  // the point.
  t.SetLocalScale({1, 3, 0.5f});
  const Vec3 p{0.3f, 2, -7};
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
}

}  // namespace
}  // namespace engine
