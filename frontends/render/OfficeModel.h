// The office drawn from its model (`office.glb`, and the dog's `dog.glb`), read from the art folder the
// first time a frame shows the office: the static room lit by its baked light maps, the lamp's and the
// monitor's added as they stand in the frame; the moving parts where the frame's props say, lit in real
// time; the monitor's screen showing the feed; the dog lying or barking. Without the files the office
// keeps its boxes (OfficePass), and the log says so once.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>

#include "frontends/render/BakedModel.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/LightmapShading.h"
#include "frontends/render/SceneLights.h"
#include "frontends/render/model/ModelShading.h"
#include "scenes/present/Frame.h"

namespace render {

class OfficeModel {
 public:
  explicit OfficeModel(std::string artFolder);
  ~OfficeModel();

  // Whether the office has its model; reads and uploads it the first time it is asked.
  bool Ready(Gpu& gpu);
  // Draws the office of `frame` into the bound target: `feed` is the monitor's picture (0: its screen's
  // own dark colour). Leaves depth testing on, blending and culling off.
  void Draw(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection, const SceneLights& lights,
            GLuint feed);
  // Draws, unlit, what of the office shines in `frame` and blooms: the lit lamp's bulb and shade, the
  // monitor's screen showing `feed`. False, with nothing drawn, when nothing shines.
  bool DrawGlows(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection, GLuint feed);
  // Texture memory the models hold.
  std::size_t TextureBytes() const;

  // How much of each baked source shines in `frame`: the night always, the lamp while it is lit, the
  // monitor's glow while the generator powers it.
  static LightmapShading::Weights WeightsOf(const present::Frame& frame);
  // Where a prop's part of the model goes now: carried from where the scene built it by the prop's move
  // since, from its place in the model at rest.
  static glm::mat4 PartPlacement(const present::Prop& prop, const glm::mat4& atRest);
  // The model's node of each of the office's own props, by name ("" for the dog, a model of its own).
  static std::string_view NodeNameOf(present::OfficeProp prop);

 private:
  // A part in the model program, which the caller has begun.
  void DrawProp(Gpu& gpu, const present::Prop& prop, bool lampLit);
  void DrawScreen(Gpu& gpu, const present::Frame& frame, const present::Prop& prop, const glm::mat4& viewProjection,
                  GLuint feed);
  void DrawDog(Gpu& gpu, const present::Frame& frame, const present::Prop& prop, const glm::mat4& viewProjection,
               const SceneLights& lights);

  std::string folder_;
  bool tried_ = false;
  std::unique_ptr<BakedModel> office_;
  std::array<int, present::kOfficeProps> nodes_{};
  Model dog_;
  std::unique_ptr<GpuModel> dogGpu_;
  ModelPose dogPose_;
  LightmapShading lightmaps_;
  ModelShading parts_;
};

}  // namespace render
