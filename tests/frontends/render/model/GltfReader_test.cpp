// glTF binaries built in code, read into models: game coordinates, every accessor type, images, skins,
// cameras and extras come through, and a broken file is refused with its reason rather than trusted.
#include "frontends/render/model/GltfReader.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "frontends/render/model/ModelPose.h"
#include "tests/frontends/render/model/TinyModels.h"

namespace {

using namespace render_test;
using render::GltfReader;
using render::Model;

// Builds glTF binaries in memory, reads them and compares the resulting models with the numbers
// that went in. Most cases start from the two-joint column, while accessor formats and cameras get
// small documents of their own. Z is negated on the way in, so expected positions, normals and
// camera placements carry the opposite Z sign to the source data. Refusals are tested by editing
// the column's document just before it is serialized, then looking for a phrase in the error.
Model Read(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  std::optional<Model> model = GltfReader::Read(bytes, error);
  EXPECT_TRUE(model) << error;
  // The expectation above does not stop the test, so a failed read yields an empty model and the
  // caller's size checks have to come before any indexing.
  return model ? std::move(*model) : Model{};
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(GltfReader, TurnsTheFileIntoGameCoordinatesByNegatingZ) {
  const Model model = Read(TwoJointColumn());
  ASSERT_EQ(model.meshes.size(), 1u);
  const render::ModelPrimitive& column = model.meshes[0].primitives[0];
  // The side that faces glTF +Z (towards a glTF viewer) faces the game's -Z: towards the armchair of a
  // figure turned to it.
  const auto front = std::find_if(column.vertices.begin(), column.vertices.end(),
                                  [](const render::ModelVertex& v) { return v.normal.z < -0.5f; });
  // Must stop the test here, since the next line dereferences the iterator.
  ASSERT_NE(front, column.vertices.end());
  EXPECT_NEAR(front->position.z, -0.1f, 1e-6f);
  EXPECT_TRUE(column.hasNormals && column.skinned);
  // Four sides of two quads, each two triangles of three indices: 48.
  EXPECT_EQ(column.indices.size(), 4u * 2 * 2 * 3);
}

TEST(GltfReader, NamesItsNodesAndAnimationsAndHangsChildrenOnTheirParents) {
  const Model model = Read(TwoJointColumn());
  const int root = model.NodeNamed("Root"), head = model.NodeNamed("Head");
  ASSERT_GE(root, 0);
  ASSERT_GE(head, 0);
  EXPECT_EQ(model.nodes[static_cast<std::size_t>(head)].parent, root);
  // An unknown name gives -1, so a result must be checked before it is cast to an index.
  EXPECT_EQ(model.NodeNamed("Tail"), -1);
  for (const char* name : {"Bend", "Hop", "Sway", "Lean"}) EXPECT_NE(model.AnimationNamed(name), nullptr) << name;
  EXPECT_EQ(model.AnimationNamed("Lunge"), nullptr);
  // The duration is the time of the last key: Sway has keys at 0 and 2 seconds.
  EXPECT_FLOAT_EQ(model.AnimationNamed("Sway")->duration, 2.0f);
  EXPECT_EQ(model.roots.size(), 2u);  // Root and the mesh's node
}

TEST(GltfReader, ReadsSkinsWithTheirInverseBinds) {
  const Model model = Read(TwoJointColumn());
  ASSERT_EQ(model.skins.size(), 1u);
  ASSERT_EQ(model.skins[0].joints.size(), 2u);
  render::ModelPose pose;
  // Rest sets the local transforms, Solve turns them into world ones, and Joints combines those
  // with the inverse binds, so the order matters. For Head, the bind takes y 0.7 down to -0.3 and
  // its world transform brings it back to 0.7.
  pose.Rest(model);
  pose.Solve(model);
  std::vector<glm::mat4> joints;
  pose.Joints(model, 0, joints);
  // At rest every joint matrix undoes its bind: the mesh stands as modelled.
  for (const glm::mat4& m : joints) ExpectNear(glm::vec3(m * glm::vec4(0.3f, 0.7f, 0.1f, 1)), {0.3f, 0.7f, 0.1f});
}

TEST(GltfReader, DecodesPngAndJpegImagesIntoMaterials) {
  for (bool jpeg : {false, true}) {
    const Model model = Read(TwoJointColumn(0xC03020, jpeg));
    ASSERT_EQ(model.images.size(), 1u);
    ASSERT_EQ(model.materials.size(), 1u);
    const render::ModelMaterial& skin = model.materials[0];
    EXPECT_EQ(skin.baseColorTexture.image, 0);
    EXPECT_EQ(skin.normalTexture.image, -1);
    // glTF defaults both factors to 1, so 0.6 and 0 can only have come from the file.
    EXPECT_FLOAT_EQ(skin.roughness, 0.6f);
    EXPECT_FLOAT_EQ(skin.metallic, 0.0f);
    const render::ModelImage& image = model.images[0];
    ASSERT_EQ(image.width, 4);
    // Four bytes a pixel although the image was encoded with three channels; the missing alpha is
    // filled with 255.
    ASSERT_EQ(image.rgba.size(), 4u * 4 * 4);
    // PNG is lossless and must match exactly, while JPEG may shift a channel by a few steps.
    EXPECT_NEAR(image.rgba[0], 0xC0, jpeg ? 6 : 0);
    EXPECT_NEAR(image.rgba[1], 0x30, jpeg ? 6 : 0);
    EXPECT_NEAR(image.rgba[2], 0x20, jpeg ? 6 : 0);
    EXPECT_EQ(image.rgba[3], 255);
  }
}

TEST(GltfReader, ReadsEveryAccessorTypeWithStridesAndNormalizedIntegers) {
  // One triangle: positions padded to 16 bytes a vertex, UVs as normalized 16-bit integers, indices as
  // bytes, normals as normalized signed bytes.
  GlbBuilder b;
  // Each vertex is 12 bytes of floats and 4 of 0xEE filler, so a reader that ignored the stride
  // would take filler for the second vertex's x.
  const int position = b.Accessor(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}, kFloat, "VEC3", false, 16);
  // Normalized 16-bit values are divided by 65535: 65535 gives 1, and 32768 gives 0.500008, hence
  // the tolerance on that check.
  const int uv = b.Accessor(std::vector<std::uint16_t>{0, 0, 65535, 0, 0, 32768}, kUnsignedShort, "VEC2", true);
  const int normal = b.Accessor(std::vector<std::int8_t>{0, 0, 127, 0, 0, 127, 0, 0, -127}, kByte, "VEC3", true);
  const int index = b.Accessor(std::vector<std::uint8_t>{0, 1, 2}, kUnsignedByte, "SCALAR");
  b.Json()["meshes"].push_back(
      {{"primitives",
        {{{"attributes", {{"POSITION", position}, {"TEXCOORD_0", uv}, {"NORMAL", normal}}}, {"indices", index}}}}});
  b.Node({{"mesh", 0}});
  const Model model = Read(b.Bytes());
  const render::ModelPrimitive& p = model.meshes.at(0).primitives.at(0);
  ASSERT_EQ(p.vertices.size(), 3u);
  ExpectNear(p.vertices[1].position, {1, 0, 0});
  EXPECT_FLOAT_EQ(p.vertices[1].uv0.x, 1.0f);
  EXPECT_NEAR(p.vertices[2].uv0.y, 0.5f, 1e-4f);
  ExpectNear(p.vertices[0].normal, {0, 0, -1});  // glTF +Z, negated
  ExpectNear(p.vertices[2].normal, {0, 0, 1});
  // Byte indices are widened to 32 bits and keep their order; negating Z does not reverse the
  // triangle here.
  EXPECT_EQ(p.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_FALSE(p.skinned);
}

TEST(GltfReader, ReadsCamerasThatLookAlongTheGamesForwardAndTheAssetsExtras) {
  GlbBuilder b;
  b.Json()["asset"]["extras"] = {{"lightmaps", {{"night", 0}, {"lamp", 1}}}, {"lightmapScale", 4.0}};
  b.Json()["cameras"].push_back({{"type", "perspective"}, {"perspective", {{"yfov", 1.0}, {"znear", 0.1}}}});
  b.Node({{"name", "FeedCamera"}, {"camera", 0}, {"translation", {1, 2, 3}}});
  const Model model = Read(b.Bytes());
  ASSERT_EQ(model.cameras.size(), 1u);
  // The file's field of view is in radians and the model's in degrees: 1 radian is 57.2958.
  EXPECT_NEAR(model.cameras[0].fieldOfView, 57.2958f, 1e-3f);
  const int camera = model.NodeNamed("FeedCamera");
  ASSERT_GE(camera, 0);
  render::ModelPose pose;
  pose.Rest(model);
  pose.Solve(model);
  // Column 3 of a world matrix is the node's position. The direction check below uses w = 0 so
  // that this translation drops out.
  ExpectNear(glm::vec3(pose.World(camera)[3]), {1, 2, -3});
  // A glTF camera looks down its -Z; in the game that is +Z, the way a view looks.
  ExpectNear(glm::vec3(pose.World(camera) * glm::vec4(0, 0, 1, 0)), {0, 0, 1});
  EXPECT_EQ(model.extras["lightmaps"]["lamp"], 1);
  EXPECT_EQ(model.extras["lightmapScale"], 4.0);
}

// Each of these files is refused, and the reason names what is wrong.
struct BrokenFile {
  // Labels the case in failure messages; `reason` is the part that is matched, as a substring of
  // the error.
  const char* what;
  std::function<void(GlbBuilder&)> edit;
  const char* reason;
};

TEST(GltfReader, RefusesBrokenFilesAndSaysWhy) {
  const BrokenFile cases[] = {
      {"a skin of more joints than a phone's uniforms hold",
       [](GlbBuilder& b) {
         auto& joints = b.Json()["skins"][0]["joints"];
         // Each new node's index becomes a joint, which makes 42 with the column's own two.
         for (int i = 0; i < 40; ++i) joints.push_back(b.Node({{"name", "Extra"}}));
         // The accessor still holds two matrices, so leaving it in place could get the file
         // refused for a mismatch instead of for its joint count.
         b.Json()["skins"][0].erase("inverseBindMatrices");
       },
       "at most 40"},
      {"an index past the vertices",
       [](GlbBuilder& b) {
         // The column has 24 vertices (four sides, three rings, two edges), so 999 is far out of
         // range while 0 and 1 are valid.
         b.Json()["meshes"][0]["primitives"][0]["indices"] =
             b.Accessor(std::vector<std::uint16_t>{0, 1, 999}, kUnsignedShort, "SCALAR");
       },
       "index past"},
      {"a vertex weighted to a joint the skin lacks",
       [](GlbBuilder& b) {
         std::vector<std::uint8_t> joints(24 * 4, 0);
         // Vertex 0 is in the bottom ring, where the first slot has full weight, so joint 7 of a
         // two-joint skin would really be used.
         joints[0] = 7;
         b.Json()["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
             b.Accessor(joints, kUnsignedByte, "VEC4");
       },
       "joint its skin does not have"},
      {"an accessor longer than its buffer view",
       [](GlbBuilder& b) { b.Json()["accessors"][0]["count"] = 100000; },
       "past its buffer"},
      {"a node that is its own grandparent",
       [](GlbBuilder& b) { b.Json()["nodes"][1]["children"] = {0}; },
       "own ancestors"},
      {"an animation channel to a missing node",
       [](GlbBuilder& b) { b.Json()["animations"][0]["channels"][0]["target"]["node"] = 42; },
       "missing node"},
  };
  for (const BrokenFile& c : cases) {
    std::string error;
    EXPECT_FALSE(GltfReader::Read(TwoJointColumn(0xC03020, false, c.edit), error)) << c.what;
    // Matching the reason shows that the file failed for the fault planted in it and not for some
    // side effect of the edit.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  const std::vector<std::uint8_t> column = TwoJointColumn();
  // The first half keeps the header, whose stated length is now greater than the bytes given.
  // `column` is a named variable because the span only borrows its bytes.
  EXPECT_FALSE(GltfReader::Read(std::span(column).first(column.size() / 2), error));
  EXPECT_FALSE(error.empty());
  // Five bytes are fewer than the 12 of a GLB header.
  const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(GltfReader::Read(text, error));
  EXPECT_FALSE(GltfReader::ReadFile("/nonexistent/varnok.glb", error));
  // A file that cannot be opened is reported by name, so the message tells which model is missing.
  EXPECT_NE(error.find("varnok.glb"), std::string::npos);
}

}  // namespace
