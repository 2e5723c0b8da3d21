// The camera rooms from their models: where the camera looks from, and where each figure of the feed
// stands in the room.
#include "frontends/render/FeedRooms.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/frontends/render/BakedRooms.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using namespace render_test;
using present::EnemyKind;
using present::Figure;

// Places figures in a small baked room and compares the resulting matrices with positions worked
// out by hand. Each test gets a folder holding only room-3.glb; See returns the view, camera and
// room for place 3, and At makes a figure for FigurePlacement to set down there. The feet are read
// from the matrix's fourth column, its translation, and the front from its third. Expected
// positions are in game coordinates, so a Z written in the glTF model appears here with its sign
// turned.
glm::vec3 Feet(const glm::mat4& m) {
  return glm::vec3(m[3]);
}

class FeedRoomsTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    rooms = std::make_unique<render::FeedRooms>(ArtFolder(Name(), "room-3.glb", BakedRoom()));
  }
  // The running test's name serves as its folder name, so tests do not overwrite each other's
  // models.
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  render::FeedRooms::Seen See() {
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. If no room is found, the failure is recorded and a default Seen is returned.
    auto seen = rooms->See(gpu, 3, 16.0f / 9.0f);
    EXPECT_TRUE(seen);
    return seen.value_or(render::FeedRooms::Seen{});
  }
  Figure At(EnemyKind kind, engine::Vec2 spot) {
    Figure f;
    f.kind = kind;
    f.place = 3;
    f.spot = spot;
    return f;
  }

  // Declared before `rooms`, so it outlives the rooms that were loaded with it.
  render::Gpu gpu;
  std::unique_ptr<render::FeedRooms> rooms;
};

TEST_F(FeedRoomsTest, TheFeedIsSeenFromTheRoomsCameraAndARoomWithoutAFileIsNot) {
  const auto seen = See();
  EXPECT_NEAR(seen.view.eye.x, 0.0f, 1e-4f);
  EXPECT_NEAR(seen.view.eye.y, 2.0f, 1e-4f);
  // The model puts the camera at glTF (0, 2, 5), which is (0, 2, -5) in the game.
  EXPECT_NEAR(seen.view.eye.z, -5.0f, 1e-4f);
  // The floor's middle is straight ahead, below the middle of the picture.
  const glm::vec4 middle = seen.viewProjection * glm::vec4(0, 0, 0, 1);
  EXPECT_NEAR(middle.x / middle.w, 0.0f, 1e-4f);
  EXPECT_LT(middle.y / middle.w, 0.0f);
  // A positive w means the point lies in front of the camera; the divisions above could give the
  // same signs for one behind it.
  EXPECT_GT(middle.w, 0.0f);
  // The folder has a file for place 3 only.
  EXPECT_FALSE(rooms->See(gpu, 2, 16.0f / 9.0f));
  EXPECT_FALSE(rooms->See(gpu, 0, 16.0f / 9.0f));
}

TEST_F(FeedRoomsTest, AFigureWithASpotOfItsOwnStandsOnIt) {
  const auto seen = See();
  // The spot (0, 0) would mean (-2, 0, 3) on the area, so landing on (1, 0, 2) shows that the
  // room's own Spot.Varnok goes first.
  const glm::vec3 feet = Feet(render::FeedRooms::FigurePlacement(*seen.room, At(EnemyKind::Varnok, {0, 0}), seen.camera));
  EXPECT_NEAR(glm::distance(feet, glm::vec3(1, 0, 2)), 0.0f, 1e-4f);
}

TEST_F(FeedRoomsTest, PictureBrutanHangsWhereThePlainPictureDoes) {
  rooms = std::make_unique<render::FeedRooms>(ArtFolder(Name(), "room-3.glb", BakedRoom([](GlbBuilder& b) {
    b.Node({{"name", "Spot.Picture"}, {"translation", {-1.5, 1.2, 1}}});
  })));
  const auto seen = See();
  for (const EnemyKind kind : {EnemyKind::Picture, EnemyKind::PictureBrutan}) {
    // On the area, (0.9, 0.1) would be x 1.6 and z 2.4, so neither kind can reach the expected
    // place by way of the area; both must use Spot.Picture.
    const glm::vec3 feet = Feet(render::FeedRooms::FigurePlacement(*seen.room, At(kind, {0.9f, 0.1f}), seen.camera));
    EXPECT_NEAR(glm::distance(feet, glm::vec3(-1.5f, 1.2f, -1)), 0.0f, 1e-4f) << present::NameOf(kind);
  }
}

TEST_F(FeedRoomsTest, AFigureWithoutOneStandsOnTheAreaLeftToRightAndFarToNearAsTheCameraSeesIt) {
  const auto seen = See();
  struct Case {
    engine::Vec2 spot;
    glm::vec3 feet;
  };
  // The area runs from -2 to 2 in X and -3 to 3 in Z, and the camera stands at Z -5. So x = -2 + 4
  // * spot.x and z = 3 - 6 * spot.y: (0.5, 1) gives (0, 0, -3), the near edge.
  for (const Case& c : {Case{{0, 0}, {-2, 0, 3}}, Case{{1, 0}, {2, 0, 3}}, Case{{0.5f, 1}, {0, 0, -3}},
                        Case{{0.5f, 0.5f}, {0, 0, 0}}}) {
    const glm::mat4 m = render::FeedRooms::FigurePlacement(*seen.room, At(EnemyKind::Dominik, c.spot), seen.camera);
    EXPECT_NEAR(glm::distance(Feet(m), c.feet), 0.0f, 1e-4f) << c.spot.x << ", " << c.spot.y;
    // It faces the camera.
    const glm::vec3 front = glm::normalize(glm::vec3(m[2]));
    glm::vec3 toLens = glm::vec3(0, 0, -5) - Feet(m);
    // Height is left out because the figure turns upright towards the camera and does not tilt up
    // to it.
    toLens.y = 0;
    EXPECT_GT(glm::dot(front, glm::normalize(toLens)), 0.999f);
  }
}

TEST_F(FeedRoomsTest, ALungeEndsWithTheFaceJustInFrontOfTheLens) {
  const auto seen = See();
  Figure f = At(EnemyKind::Varnok, {0, 0});
  f.height = 2.0f;
  f.pose = present::Pose::Lunge;
  // At time 0 the lunge has not moved the figure off its spot yet; at 1 it has arrived.
  f.poseTime = 0.0f;
  EXPECT_NEAR(glm::distance(Feet(render::FeedRooms::FigurePlacement(*seen.room, f, seen.camera)), glm::vec3(1, 0, 2)),
              0.0f, 1e-4f);
  f.poseTime = 1.0f;
  const glm::mat4 end = render::FeedRooms::FigurePlacement(*seen.room, f, seen.camera);
  // The face is taken as 1.8 above the feet of a figure 2.0 tall.
  const glm::vec3 face = Feet(end) + glm::vec3(0, 1.8f, 0);
  EXPECT_LT(glm::distance(face, glm::vec3(0, 2, -5)), 0.4f);
  EXPECT_GT(face.z, -5.0f);  // in front of the lens
  EXPECT_LT(glm::dot(glm::normalize(glm::vec3(end[2])), glm::vec3(0, 0, 1)), -0.999f);  // facing it
}

TEST_F(FeedRoomsTest, AFileWithoutALightMapOfTheNightIsNotARoom) {
  rooms = std::make_unique<render::FeedRooms>(
      ArtFolder(Name(), "room-3.glb", BakedRoom([](GlbBuilder& b) { b.Json()["asset"].erase("extras"); })));
  // The model still has its floor, camera and spots, but losing the extras takes away the entry
  // that names the night's light map, and that alone must make See return nothing.
  EXPECT_FALSE(rooms->See(gpu, 3, 16.0f / 9.0f));
}

}  // namespace
