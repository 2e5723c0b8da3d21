// Taps on the office: the nearest collider under the finger gets the tap, hidden objects get none.
#include "frontends/desktop/TapPicker.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Visuals.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Shoots rays from screen points into a small scene and checks which object is hit. The fixture
// loads an empty scene with one camera, Target adds boxes that count their taps, and Pick gathers
// the visuals and asks for the nearest collider at a pixel. Picking alone taps nothing; the count
// rises when world.Tap is given the object found.
class TapCounter : public engine::Component {
 public:
  void OnMouseDown() override { ++taps; }
  int taps = 0;
};

class TapPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register("Taps", [](engine::Scene&) {});
    scene = world.scenes().LoadNow("Taps");
    GameObject& eye = scene->CreateObject("Eye");
    eye.AddComponent<engine::ViewCamera>();
  }
  TapCounter& Target(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = scene->CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<engine::MeshShape>().size = size;
    o.AddComponent<engine::BoxCollider>();
    return o.AddComponent<TapCounter>();
  }
  GameObject* Pick(float x, float y) {
    // Gathered anew for each pick, because tests move, hide and disable objects in between.
    desktop::GatherVisuals(*scene, visuals);
    return desktop::PickObject(*scene, visuals, x, y);
  }

  engine::World world{1};
  engine::Scene* scene = nullptr;
  desktop::SceneVisuals visuals;
};

TEST_F(TapPickerTest, TheNearestColliderUnderThePointIsPickedAndGetsTheTap) {
  // Far is made first, so the pick of Near must come from its distance and not from the order of
  // creation.
  TapCounter& far = Target("Far", {0, 0, 5}, {2, 2, 0.2f});
  TapCounter& near = Target("Near", {0, 0, 2}, {0.4f, 0.4f, 0.4f});
  GameObject* hit = Pick(640, 360);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "Near");
  world.Tap(*hit);
  EXPECT_EQ(near.taps, 1);
  EXPECT_EQ(far.taps, 0);
  // Off to the side only the large far board is under the finger.
  GameObject* side = Pick(640 + 100, 360);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->name, "Far");
}

TEST_F(TapPickerTest, InactiveObjectsAndDisabledCollidersAreNotTapped) {
  TapCounter& box = Target("Box", {0, 0, 2}, {1, 1, 1});
  box.gameObject().SetActive(false);
  EXPECT_EQ(Pick(640, 360), nullptr);
  // Active again, so the disabled collider alone can cause the second miss.
  box.gameObject().SetActive(true);
  box.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Pick(640, 360), nullptr);
}

TEST_F(TapPickerTest, ATurnedObjectIsHitInItsOwnFrame) {
  TapCounter& board = Target("Board", {0, 0, 3}, {3, 0.2f, 0.2f});
  board.transform().SetRotation(engine::Quaternion::FromEuler({0, 0, 90}));  // now tall and narrow
  // This point is 160 pixels above the middle, which a board 0.2 high would not reach without the
  // turn.
  EXPECT_NE(Pick(640, 200), nullptr);
  EXPECT_EQ(Pick(640 + 300, 360), nullptr);
}

TEST(RayBoxDistanceTest, MeasuresToTheNearFaceAndMissesBesideTheBox) {
  // The last argument is half the box's size: the near face is at 5 - 1 = 4.
  EXPECT_NEAR(desktop::RayBoxDistance({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, {1, 1, 1}), 4.0f, 1e-5);
  // A negative result means a miss. The ray stays at x 0 while the box begins at x 2.
  EXPECT_LT(desktop::RayBoxDistance({0, 0, 0}, {0, 0, 1}, {3, 0, 5}, {1, 1, 1}), 0.0f);
  EXPECT_LT(desktop::RayBoxDistance({0, 0, 0}, {0, 0, -1}, {0, 0, 5}, {1, 1, 1}), 0.0f);         // behind
  EXPECT_NEAR(desktop::RayBoxDistance({0, 0, 5}, {0, 0, 1}, {0, 0, 5}, {1, 1, 1}), 0.0f, 1e-5);  // inside
}

}  // namespace
