// The figures' models, by kind: each read from the art folder (`varnok.glb`, `thin-brutan.glb`, ...) and
// uploaded the first time a frame shows its kind, then kept. Draws a figure as its pose and the clock
// say: the animation of its place's stance (`Office`, `Feed`, or its own `Door`, `Corner`, `Rise` or
// `Frame`, else `Idle`), its `Arrive` as it comes, its `Lunge` as it kills; timed from the frame's
// animation clock, so a paused game is a still picture and the same frame draws the same picture.
// A kind without a file, or with a broken one, keeps its box figure (OfficeInstances) and says why, once,
// on stderr.
//
// The entry point for any pass that shows figures (the office, the camera rooms, the stills): Draw one
// figure record with a placement matrix, a view and its view-projection, and the lights that shine on
// it. It leaves depth testing on, blending off, and the model program in use.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/Gpu.h"
#include "frontends/render/KindSet.h"
#include "frontends/render/SceneLights.h"
#include "frontends/render/model/GpuModel.h"
#include "frontends/render/model/Model.h"
#include "frontends/render/model/ModelPose.h"
#include "frontends/render/model/ModelShading.h"
#include "scenes/present/Frame.h"

namespace render {

class FigureModels {
 public:
  // Models are read from `artFolder` (`<game data>/art`).
  explicit FigureModels(std::string artFolder);
  ~FigureModels();

  // Whether `kind` has a model; reads and uploads it the first time it is asked for.
  bool Has(Gpu& gpu, present::EnemyKind kind);
  // The kinds among the frame's figures that are drawn from their models (reading any not read yet).
  KindSet Modelled(Gpu& gpu, const present::Frame& frame);

  // Draws `figure` posed at `seconds` of the animation clock, placed into the world by `placement` (its
  // feet at the origin, facing +Z); `rim` lights its outline in the dark (0 to 1). False, with nothing
  // drawn, when its kind has no model.
  bool Draw(Gpu& gpu, const present::Figure& figure, double seconds, const glm::mat4& placement,
            const present::View& view, const glm::mat4& viewProjection, const SceneLights& lights, float rim = 1.0f);
  // Where the figure's `Head` joint is in its own frame, posed as Draw would pose it; none without a
  // model or a Head.
  std::optional<glm::vec3> HeadOf(Gpu& gpu, const present::Figure& figure, double seconds);
  // The middle of the face, posed likewise: the middle of what the Head joint carries, which a lunge and
  // a still aim at; none without a model or a Head.
  std::optional<glm::vec3> FaceOf(Gpu& gpu, const present::Figure& figure, double seconds);

  // The box round the whole figure in its own frame, posed as Draw would pose it; none without a model.
  struct Extent {
    glm::vec3 low{0.0f}, high{0.0f};
  };
  std::optional<Extent> ExtentOf(Gpu& gpu, const present::Figure& figure, double seconds);

  // The longest side the models' textures keep (RenderQuality::figureTextureSide); a change reads them
  // all again, as frames next show them.
  void UseTextureSide(int side);

  // Texture memory the models read so far hold.
  std::size_t TextureBytes() const;

  // The place of a figure in a still picture (FigureStills): it takes its `Idle` (or `Frame`, for what
  // hangs in a picture frame) rather than a place's stance.
  static constexpr int kStill = -1;

  // The view of a figure alone in a picture (a still, the gallery), from `eye`: no fog.
  static present::View PictureView(const glm::vec3& eye);
  // The figure's placement as a matrix: position, rotation and scale.
  static glm::mat4 Matrix(const present::Placement& placement);
  // The file a kind's model is read from, in the art folder: "thin-brutan.glb"; empty for None.
  static std::string FileOf(present::EnemyKind kind);

 private:
  struct Loaded {
    Model model;
    std::unique_ptr<GpuModel> gpu;
    int head = -1;
    glm::vec3 face{0.0f};  // in the Head's frame
  };
  Loaded* Find(Gpu& gpu, present::EnemyKind kind);
  // Poses `loaded` as the figure's pose says at `seconds`.
  void Pose(const Loaded& loaded, const present::Figure& figure, double seconds);

  std::string folder_;
  std::array<std::unique_ptr<Loaded>, present::kEnemyKindCount> models_;
  std::array<bool, present::kEnemyKindCount> tried_{};
  int textureSide_ = 1 << 16;
  ModelPose pose_;
  std::vector<glm::mat4> joints_;  // a skin's joint matrices, for ExtentOf
  ModelShading shading_;
};

}  // namespace render
