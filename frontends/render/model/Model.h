// A glTF 2.0 model as the renderer keeps it on the CPU, already in game coordinates (metres, Y up, Z
// forward: glTF's Z negated): meshes as flat vertex and index lists, materials, decoded images, named
// nodes, skins, animations by name, cameras and the asset's extras. GltfReader makes one; GpuModel
// uploads it; ModelPose poses it.
#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Every attribute a primitive may bring, whatever component type the file stored it as: missing ones
// hold their defaults (a zero normal, no weights).
struct ModelVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec4 tangent{0.0f};  // w: the bitangent's sign, already turned for the game's handedness
  glm::vec2 uv0{0.0f};
  glm::vec2 uv1{0.0f};  // the light maps' set
  std::array<std::uint16_t, 4> joints{};
  glm::vec4 weights{0.0f};
};

// One draw: triangles (front faces counter-clockwise on screen) and the material they wear (-1: none).
struct ModelPrimitive {
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;  // always there: an unindexed primitive gets 0, 1, 2, ...
  int material = -1;
  bool hasNormals = false, hasTangents = false, hasUv1 = false, skinned = false;
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
};

// A texture slot of a material: the image it reads (-1: none) and through which UV set.
struct ModelTextureRef {
  int image = -1;
  int uvSet = 0;
};

enum class AlphaMode : std::uint8_t { Opaque, Mask, Blend };

// Metallic-roughness PBR as glTF has it.
struct ModelMaterial {
  std::string name;
  glm::vec4 baseColor{1.0f};
  float metallic = 1.0f, roughness = 1.0f;
  glm::vec3 emissive{0.0f};
  float normalScale = 1.0f;
  ModelTextureRef baseColorTexture, metallicRoughnessTexture, normalTexture, emissiveTexture;
  AlphaMode alphaMode = AlphaMode::Opaque;
  float alphaCutoff = 0.5f;
  bool doubleSided = false;
};

// A decoded image: RGBA, 8 bits a channel, top row first.
struct ModelImage {
  std::string name;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// A placement relative to the parent node.
struct NodeTransform {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::mat4 Matrix() const;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  NodeTransform rest;
  int mesh = -1, skin = -1, camera = -1;
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;                 // node indices, in the order the vertices' joints count them
  std::vector<glm::mat4> inverseBinds;     // one per joint
};

enum class Interpolation : std::uint8_t { Linear, Step, CubicSpline };
enum class AnimatedPath : std::uint8_t { Translation, Rotation, Scale };

// Key times and values; a cubic spline keeps three values a key (in-tangent, value, out-tangent).
// Rotations are (x, y, z, w).
struct AnimationSampler {
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;
  std::vector<glm::vec4> values;
};

struct AnimationChannel {
  int node = -1;
  AnimatedPath path = AnimatedPath::Translation;
  int sampler = -1;
};

struct ModelAnimation {
  std::string name;
  std::vector<AnimationSampler> samplers;
  std::vector<AnimationChannel> channels;
  float duration = 0.0f;  // the last key time of any sampler
};

// A perspective camera looks along its node's +Z in game coordinates, as the game's views do.
struct ModelCamera {
  std::string name;
  bool perspective = true;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 0.0f;        // 0: the target's
  float nearClip = 0.05f, farClip = 100.0f;
};

struct Model {
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<ModelImage> images;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // the scene's top nodes
  std::vector<ModelSkin> skins;
  std::vector<ModelAnimation> animations;
  std::vector<ModelCamera> cameras;
  nlohmann::json extras;  // asset.extras (light maps and their scale, the art's sources); null if none

  // The first node, animation or camera of that name; -1 or null when there is none.
  int NodeNamed(std::string_view name) const;
  const ModelAnimation* AnimationNamed(std::string_view name) const;
};

}  // namespace render
