// Animations sampled at times and the skin posed by them, on the two-joint column: each kind of sampler
// gives the values glTF defines, and the skinned vertices follow their joints in game coordinates.
#include "frontends/render/model/ModelPose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frontends/render/model/GltfReader.h"
#include "tests/frontends/render/model/TinyModels.h"

namespace {

using namespace render_test;
using render::Model;
using render::ModelPose;

class ModelPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto read = render::GltfReader::Read(TwoJointColumn(), error);
    ASSERT_TRUE(read) << error;
    model = std::move(*read);
  }
  // Where node `name` stands in the model's space after `animation` at `seconds`.
  glm::vec3 NodeAt(const char* animation, float seconds, const char* name) {
    pose.Sample(model, *model.AnimationNamed(animation), seconds);
    pose.Solve(model);
    return glm::vec3(pose.World(model.NodeNamed(name))[3]);
  }
  // Where the column's top centre (all Head's) and a point of the middle ring go.
  glm::vec3 Skinned(const char* animation, float seconds, glm::vec3 rest, glm::vec4 weights) {
    pose.Sample(model, *model.AnimationNamed(animation), seconds);
    pose.Solve(model);
    std::vector<glm::mat4> joints;
    pose.Joints(model, 0, joints);
    render::ModelVertex v;
    v.position = rest;
    v.joints = {0, 1, 0, 0};
    v.weights = weights;
    return ModelPose::Skinned(v, joints);
  }

  Model model;
  ModelPose pose;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ModelPoseTest, LinearRotationsTurnSphericallyAndTheSkinFollows) {
  const float h = std::sqrt(0.5f);
  // Head turns about Z (the mirror leaves that axis's turns as they were): the top swings to the left.
  ExpectNear(Skinned("Bend", 0.0f, {0, 2, 0}, {0, 1, 0, 0}), {0, 2, 0});
  ExpectNear(Skinned("Bend", 0.5f, {0, 2, 0}, {0, 1, 0, 0}), {-h, 1 + h, 0});
  ExpectNear(Skinned("Bend", 1.0f, {0, 2, 0}, {0, 1, 0, 0}), {-1, 1, 0});
  ExpectNear(Skinned("Bend", 5.0f, {0, 2, 0}, {0, 1, 0, 0}), {-1, 1, 0});  // held after the last key
  // Root's share keeps the feet where they were; half and half lands between.
  ExpectNear(Skinned("Bend", 1.0f, {0.2f, 0, 0}, {1, 0, 0, 0}), {0.2f, 0, 0});
  ExpectNear(Skinned("Bend", 1.0f, {0.2f, 1, 0}, {0.5f, 0.5f, 0, 0}), {0.1f, 1.1f, 0});
}

TEST_F(ModelPoseTest, StepSamplersHoldEachKeyUntilTheNext) {
  EXPECT_FLOAT_EQ(NodeAt("Hop", 0.0f, "Root").y, 0.0f);
  EXPECT_FLOAT_EQ(NodeAt("Hop", 0.49f, "Root").y, 0.0f);
  EXPECT_FLOAT_EQ(NodeAt("Hop", 0.5f, "Root").y, 0.5f);
  EXPECT_FLOAT_EQ(NodeAt("Hop", 0.5f, "Head").y, 1.5f);
}

TEST_F(ModelPoseTest, CubicSplinesEaseBetweenKeysAndMoveAlongTheGamesZ) {
  // Flat tangents: a Hermite ease from 0 to 1 metre along glTF +Z, the game's -Z.
  EXPECT_NEAR(NodeAt("Sway", 0.5f, "Root").z, -0.15625f, 1e-5f);
  EXPECT_NEAR(NodeAt("Sway", 1.0f, "Root").z, -0.5f, 1e-5f);
  EXPECT_NEAR(NodeAt("Sway", 2.0f, "Root").z, -1.0f, 1e-5f);
}

TEST_F(ModelPoseTest, NormalizedIntegerRotationsTurnTheRightWayInTheGame) {
  // 90 degrees about glTF +X lays the column towards glTF +Z: the game's -Z.
  ExpectNear(NodeAt("Lean", 1.0f, "Head"), {0, 0, -1});
  ExpectNear(NodeAt("Lean", 0.0f, "Head"), {0, 1, 0});
}

}  // namespace
