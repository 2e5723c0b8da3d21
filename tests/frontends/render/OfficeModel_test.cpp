// The office from its model: which baked light shines in a frame, where a prop's part stands, and the
// boxes where the art folder has no office.
#include "frontends/render/OfficeModel.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Quaternion.h"
#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using namespace render_test;
using present::LightKind;
using render::OfficeModel;

TEST(OfficeModelWeights, EachBakedLightShinesAsItsSourceStandsInTheFrame) {
  struct Case {
    std::vector<LightKind> lights;
    bool powered;
    render::LightmapShading::Weights weights;  // night, lamp, monitor
  };
  const std::vector<Case> cases{
      {{}, true, {1, 0, 0}},
      {{LightKind::Lamp}, true, {1, 1, 0}},
      {{LightKind::MonitorGlow}, true, {1, 0, 1}},
      {{LightKind::MonitorGlow}, false, {1, 0, 0}},  // the generator is off: the screen is dark
      {{LightKind::GeneratorIndicator, LightKind::Lamp, LightKind::MonitorGlow}, true, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    present::Frame f;
    f.monitor.powered = c.powered;
    for (LightKind kind : c.lights) f.lights.push_back({kind, {}, {1, 1, 1, 1}, 2});
    EXPECT_EQ(OfficeModel::WeightsOf(f), c.weights) << c.lights.size() << " lights, powered " << c.powered;
  }
}

TEST(OfficeModelParts, APartIsCarriedFromWhereTheSceneBuiltItByThePropsMoveSince) {
  // A door hinged at (-2.25, 0, 3.3), built closed and swung 90 degrees open about its hinge.
  present::Prop door;
  door.kind = present::OfficeProp::LeftDoor;
  door.rest.position = {-2.25f, 0, 3.3f};
  door.placement.position = door.rest.position;
  door.placement.rotation = engine::Quaternion::FromEuler({0, 90, 0});
  // The model's door node at rest: at the hinge, its leaf running 1 m along -Z from it.
  const glm::mat4 atRest = glm::translate(glm::mat4(1.0f), {-2.25f, 0, 3.3f});
  const glm::mat4 now = OfficeModel::PartPlacement(door, atRest);
  const glm::vec3 hinge(now * glm::vec4(0, 0, 0, 1)), edge(now * glm::vec4(0, 0, -1, 1));
  EXPECT_NEAR(glm::distance(hinge, glm::vec3(-2.25f, 0, 3.3f)), 0.0f, 1e-5f);
  const engine::Vec3 expected = engine::Vec3{-2.25f, 0, 3.3f} + engine::Quaternion::FromEuler({0, 90, 0}) * engine::Vec3{0, 0, -1};
  EXPECT_NEAR(glm::distance(edge, glm::vec3(expected.x, expected.y, expected.z)), 0.0f, 1e-5f);
  // A prop that has not moved stands where the model has it.
  door.placement = door.rest;
  const glm::mat4 still = OfficeModel::PartPlacement(door, atRest);
  EXPECT_NEAR(glm::distance(glm::vec3(still * glm::vec4(0.3f, 1, -0.5f, 1)), glm::vec3(atRest * glm::vec4(0.3f, 1, -0.5f, 1))),
              0.0f, 1e-5f);
}

class OfficeModelTest : public RenderFixture {};

TEST_F(OfficeModelTest, WithoutTheOfficesFileTheOfficeIsItsBoxes) {
  std::string error;
  auto bare = render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), "/nonexistent/art", error);
  ASSERT_NE(bare, nullptr) << error;
  Frame boxes = Office(), marked = Office();
  present::Prop lamp;
  lamp.kind = present::OfficeProp::Lamp;
  marked.props.push_back(lamp);
  bare->Draw(boxes, target->Of());
  const render::Picture expected = target->Read();
  bare->Draw(marked, target->Of());
  EXPECT_EQ(target->Read().Difference(expected, 0, 0, 1280, 720), 0.0);
  // The game's own art folder has the office: the same frame is drawn from it.
  EXPECT_GT(Draw(marked).Difference(expected, 0, 0, 1280, 720), 1.0);
}

}  // namespace
