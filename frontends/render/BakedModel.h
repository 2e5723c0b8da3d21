// A model whose static part is lit by light maps baked into it (the office, the camera rooms): the model
// read from its file and uploaded, its nodes at rest, which of them are static (named `Static...`), and
// the light maps `asset.extras.lightmaps` names, each the light of one source alone, with their scale.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/model/GpuModel.h"
#include "frontends/render/model/Model.h"
#include "frontends/render/model/ModelPose.h"

namespace render {

// The baked light sources a model may bring, in the order the light-map program reads them.
enum class BakedLight : int { Night, Lamp, Monitor };
inline constexpr int kBakedLights = 3;

class BakedModel {
 public:
  // The model of `path`, uploaded; none, with why in `error`, when the file is missing or broken or
  // names no light map of the night.
  static std::unique_ptr<BakedModel> Load(Gpu& gpu, const std::string& path, std::string& error);

  const Model& model() const { return model_; }
  const GpuModel& gpu() const { return *gpu_; }
  const ModelPose& rest() const { return rest_; }
  const std::vector<int>& StaticNodes() const { return static_; }
  // The image of a light source's map, -1 when the model has none.
  int Lightmap(BakedLight light) const { return lightmaps_[static_cast<std::size_t>(light)]; }
  // What a texel of a light map, decoded from sRGB, is multiplied by to give the light that fell there.
  float LightmapScale() const { return scale_; }
  // The night's light where the night's map has any, on average, as a display value that a surface's
  // colour is multiplied by: the ambient light of what is lit in real time among the baked surfaces.
  engine::Color NightAmbient() const { return nightAmbient_; }
  // A node's place in the model at rest; none when there is no node of that name.
  std::optional<glm::mat4> NodeAtRest(std::string_view name) const;

 private:
  Model model_;
  std::unique_ptr<GpuModel> gpu_;
  ModelPose rest_;
  std::vector<int> static_;
  std::array<int, kBakedLights> lightmaps_{-1, -1, -1};
  float scale_ = 1.0f;
  engine::Color nightAmbient_{};
};

}  // namespace render
