// The programs models are drawn with: metallic-roughness materials (base colour, normal, metallic-
// roughness and emissive textures) lit per pixel by the frame's lights, the lamp's soft shadows and the
// fog, with a cold rim from the monitor that keeps a figure's outline in the dark; skinned on the GPU
// (up to GltfReader::kMaxJoints joints as 3 rows of 4 floats each: 120 uniform vectors, inside what
// WebGL 2 guarantees a phone's vertex stage) or placed whole. One program per number of lights, shadow
// samples and skinning, built the first time a frame needs it.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/SceneLights.h"
#include "frontends/render/ShaderProgram.h"
#include "frontends/render/ViewUniforms.h"
#include "frontends/render/model/GpuModel.h"
#include "frontends/render/model/Model.h"
#include "frontends/render/model/ModelPose.h"
#include "scenes/present/Frame.h"

namespace render {

class ModelShading {
 public:
  ModelShading();
  ~ModelShading();

  // Chooses and readies the program for what follows: the eye, its view-projection and the lights (kept
  // by reference until the drawing is done). `skinned` takes the skinning program. Leaves depth testing on, blending off, back faces culled
  // (front faces counter-clockwise on screen) and the lights' shadow cube bound.
  void Begin(const present::View& view, const glm::mat4& viewProjection, const SceneLights& lights, bool skinned);
  // The placement of what is drawn next, into the world.
  void SetPlacement(const glm::mat4& model);
  // The joint matrices of what is drawn next (skinning programs only); past kMaxJoints are left out.
  void SetJoints(const std::vector<glm::mat4>& joints);
  // How much of the rim light to give (0: none; 1: a figure's outline in the dark).
  void SetRim(float amount);
  // The material of the next primitive, with its model's textures; -1 draws plain grey.
  void SetMaterial(const Model& model, const GpuModel& textures, int material);
  // Replaces the glow of the material just set: a part that shines as the frame says (a lamp's bulb
  // lit or not, an indicator's colour now), not as its file does.
  void SetEmissive(const glm::vec3& emissive);
  // Every mesh of `model` as `pose` has it, placed by `placement`: skinned meshes by their joints (their
  // own node's placement left out, as glTF has it), the others by their nodes. Switches between the
  // skinned and the whole programs as the meshes need; the rim stays as set.
  void Draw(Gpu& gpu, const Model& model, const GpuModel& gpuModel, const ModelPose& pose, const glm::mat4& placement);

 private:
  struct Program;
  Program& ProgramFor(int lights, int taps, bool skinned);

  std::map<std::tuple<int, int, bool>, std::unique_ptr<Program>> programs_;
  Program* current_ = nullptr;
  // What Begin was given, for a switch of program inside Draw.
  const present::View* view_ = nullptr;
  glm::mat4 viewProjection_{1.0f};
  const SceneLights* lights_ = nullptr;
  bool skinned_ = false;
  float rim_ = 0.0f;
  std::vector<glm::mat4> joints_;
  GlTexture white_, flatNormal_;
  std::vector<float> rows_;
};

}  // namespace render
