// The two-joint column uploaded and drawn through the headless context: it stands where it is placed,
// lit, with its texture's colour; its joints bend it on the GPU as they do on the CPU; a face is seen
// from the side it faces and culled from behind.
#include "frontends/render/model/ModelShading.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "frontends/render/headless/HeadlessGl.h"
#include "frontends/render/headless/OffscreenTarget.h"
#include "frontends/render/model/GltfReader.h"
#include "tests/frontends/render/model/TinyModels.h"

namespace {

using namespace render_test;
using render::Picture;

constexpr int kSize = 128;

class ModelShadingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    if (!gl_) gl_ = render::HeadlessGl::Open(error);
    ASSERT_NE(gl_, nullptr) << error;
  }

  // The model seen from `eye` (looking at the column's middle, 1 m up, from straight ahead), posed by
  // `animation` at `seconds` (none: at rest), lit by one lamp beside the eye.
  Picture Draw(const std::vector<std::uint8_t>& file, glm::vec3 eye, const char* animation = nullptr,
               float seconds = 0) {
    std::string error;
    auto model = render::GltfReader::Read(file, error);
    EXPECT_TRUE(model) << error;
    if (!model) return {};
    render::Gpu gpu;
    render::GpuModel uploaded(gpu, *model);
    render::ModelPose pose;
    if (animation)
      pose.Sample(*model, *model->AnimationNamed(animation), seconds);
    else
      pose.Rest(*model);
    pose.Solve(*model);
    render::OffscreenTarget target(kSize, kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Of().framebuffer);
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    present::View view;
    view.present = true;
    view.eye = {eye.x, eye.y, eye.z};
    view.fogStart = 20;
    view.fogEnd = 30;
    const present::Light lamp{present::LightKind::Lamp, {eye.x + 0.5f, eye.y + 0.5f, eye.z}, {1, 1, 1, 1}, 10};
    const std::vector<present::Light> lights{lamp};
    const render::SceneLights packed = render::SceneLights::Pack(lights, nullptr, {0.1f, 0.1f, 0.1f, 1});
    const glm::mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.05f, 20.0f) *
                                     glm::lookAtLH(eye, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
    shading_.Begin(view, viewProjection, packed, true);
    shading_.Draw(gpu, *model, uploaded, pose, glm::mat4(1.0f));
    EXPECT_GE(gpu.Stats().drawCalls, 1);
    return target.Read();
  }

  static inline std::unique_ptr<render::HeadlessGl> gl_;
  render::ModelShading shading_;
};

// From 3 m away a metre at the column's middle is 37 pixels: the column stands from x 57 to 71, its top
// at y 27 (RedShare reads it).

TEST_F(ModelShadingTest, StandsWhereItIsLitInTheColourOfItsTexture) {
  const Picture p = Draw(TwoJointColumn(0xC03020), {0, 1, -3});
  EXPECT_GT(RedShare(p, 60, 40, 68, 90), 0.95);  // the middle
  EXPECT_EQ(RedShare(p, 0, 0, 50, 128), 0.0);    // nothing beside it
  EXPECT_EQ(RedShare(p, 60, 0, 68, 24), 0.0);    // nor above it
  const Picture green = Draw(TwoJointColumn(0x20C030, true), {0, 1, -3});
  EXPECT_EQ(RedShare(green, 60, 40, 68, 90), 0.0);
}

TEST_F(ModelShadingTest, JointsBendTheMeshOnTheGpuAsTheyDoOnTheCpu) {
  const Picture rest = Draw(TwoJointColumn(), {0, 1, -3});
  const Picture bent = Draw(TwoJointColumn(), {0, 1, -3}, "Bend", 1.0f);
  // Head turns the top to the left (game -X, the picture's left from an eye looking along +Z).
  EXPECT_GT(RedShare(bent, 32, 58, 52, 63), 0.9);
  EXPECT_EQ(RedShare(rest, 32, 58, 52, 63), 0.0);
  EXPECT_GT(RedShare(rest, 60, 30, 68, 40), 0.95);  // the top of the column stands up at rest
  EXPECT_EQ(RedShare(bent, 60, 30, 68, 40), 0.0);
}

TEST_F(ModelShadingTest, AFaceIsSeenFromTheSideItFacesAndCulledFromBehind) {
  // Only the side that faces glTF +Z: the game's -Z.
  const auto front = TwoJointColumn(0xC03020, false, [](GlbBuilder& b) {
    b.Json()["meshes"][0]["primitives"][0]["indices"] =
        b.Accessor(std::vector<std::uint16_t>{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}, kUnsignedShort, "SCALAR");
  });
  EXPECT_GT(RedShare(Draw(front, {0, 1, -3}), 60, 40, 68, 90), 0.95);
  EXPECT_EQ(RedShare(Draw(front, {0, 1, 3}), 60, 40, 68, 90), 0.0);
}

}  // namespace
