// The stance is chosen from the figure's kind and place; loops run on the animation clock, each kind a
// little out of step with the others so two visitors never breathe together; the one-off animations
// run from the moment their pose began and hold their last key.
#include "frontends/render/FigureModels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <fstream>
#include <iostream>
#include <limits>

#include "frontends/render/model/GltfReader.h"

namespace render {
namespace {

using present::EnemyKind;

// The stance a figure takes at a place of its own, before the common ones.
const char* OwnStance(EnemyKind kind, int place) {
  if (place == 0) {
    switch (kind) {
      case EnemyKind::FatBrutan: return "Door";
      case EnemyKind::ThinBrutan: return "Corner";
      case EnemyKind::Dominik: return "Rise";
      default: return nullptr;
    }
  }
  return kind == EnemyKind::PictureBrutan || kind == EnemyKind::Picture ? "Frame" : nullptr;
}

const ModelAnimation* StanceOf(const Model& model, EnemyKind kind, int place) {
  const char* common = place == 0 ? "Office" : place > 0 ? "Feed" : nullptr;
  for (const char* name : {OwnStance(kind, place), common, "Idle"})
    if (name)
      if (const ModelAnimation* animation = model.AnimationNamed(name)) return animation;
  return nullptr;
}

// The middle of what the Head joint carries (the skull and face, not the jaw or neck below it), in the
// Head's own frame: the Head joint itself sits where the neck meets the skull, and a face aimed at it
// would hang off the top of the picture. The joint's origin when no vertex follows it.
glm::vec3 FaceInHead(const Model& model, int head) {
  glm::dvec3 sum(0.0);
  int count = 0;
  for (const ModelNode& node : model.nodes) {
    if (node.mesh < 0 || node.skin < 0) continue;
    const ModelSkin& skin = model.skins[static_cast<std::size_t>(node.skin)];
    const auto joint = std::find(skin.joints.begin(), skin.joints.end(), head);
    if (joint == skin.joints.end()) continue;
    const auto j = static_cast<std::size_t>(joint - skin.joints.begin());
    const glm::mat4& inverseBind = skin.inverseBinds[j];
    for (const ModelPrimitive& primitive : model.meshes[static_cast<std::size_t>(node.mesh)].primitives)
      for (const ModelVertex& v : primitive.vertices)
        for (int k = 0; k < 4; ++k)
          if (v.joints[static_cast<std::size_t>(k)] == j && v.weights[k] > 0.5f) {
            sum += glm::dvec3(glm::vec3(inverseBind * glm::vec4(v.position, 1.0f)));
            ++count;
          }
  }
  return count ? glm::vec3(sum / static_cast<double>(count)) : glm::vec3(0.0f);
}

// Seconds a kind's loops run ahead of the clock.
float PhaseOf(EnemyKind kind) {
  return 0.37f * static_cast<float>(kind);
}

}  // namespace

FigureModels::FigureModels(std::string artFolder) : folder_(std::move(artFolder)) {}

FigureModels::~FigureModels() = default;

std::string FigureModels::FileOf(EnemyKind kind) {
  const std::string_view name = present::NameOf(kind);
  std::string file;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file.push_back('-');
    file.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return file.empty() ? file : file + ".glb";
}

glm::mat4 FigureModels::Matrix(const present::Placement& p) {
  const engine::Quaternion q = p.rotation.Normalized();
  return glm::translate(glm::mat4(1.0f), {p.position.x, p.position.y, p.position.z}) *
         glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) * glm::scale(glm::mat4(1.0f), {p.scale.x, p.scale.y, p.scale.z});
}

present::View FigureModels::PictureView(const glm::vec3& eye) {
  present::View view;
  view.present = true;
  view.eye = {eye.x, eye.y, eye.z};
  view.fogStart = 100.0f;
  view.fogEnd = 200.0f;
  return view;
}

FigureModels::Loaded* FigureModels::Find(Gpu& gpu, EnemyKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  if (i >= models_.size()) return nullptr;
  if (!tried_[i]) {
    tried_[i] = true;
    const std::string file = FileOf(kind);
    if (file.empty() || folder_.empty()) return nullptr;
    const std::string path = folder_ + "/" + file;
    // A model not made yet, or a broken one, leaves its kind to the box figure, and says so once.
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
      std::cerr << "nightdesk: no model " << path << " yet; " << present::NameOf(kind) << " is drawn as boxes\n";
      return nullptr;
    }
    std::string error;
    std::optional<Model> model = GltfReader::ReadFile(path, error);
    if (!model) {
      std::cerr << "nightdesk: " << error << "; " << present::NameOf(kind) << " is drawn without its model\n";
      return nullptr;
    }
    auto loaded = std::make_unique<Loaded>();
    loaded->model = std::move(*model);
    loaded->gpu = std::make_unique<GpuModel>(gpu, loaded->model, textureSide_);
    loaded->head = loaded->model.NodeNamed("Head");
    if (loaded->head >= 0) loaded->face = FaceInHead(loaded->model, loaded->head);
    models_[i] = std::move(loaded);
  }
  return models_[i].get();
}

bool FigureModels::Has(Gpu& gpu, EnemyKind kind) {
  return Find(gpu, kind) != nullptr;
}

KindSet FigureModels::Modelled(Gpu& gpu, const present::Frame& frame) {
  KindSet out;
  for (const present::Figure& figure : frame.figures)
    if (Has(gpu, figure.kind)) out.set(static_cast<std::size_t>(figure.kind));
  return out;
}

void FigureModels::Pose(const Loaded& loaded, const present::Figure& figure, double seconds) {
  const Model& model = loaded.model;
  const ModelAnimation* once = nullptr;
  if (figure.pose == present::Pose::Lunge) once = model.AnimationNamed("Lunge");
  if (figure.pose == present::Pose::Arrive) once = model.AnimationNamed("Arrive");
  // An arrival over before its pose ends gives way to the stance; a lunge holds its last key.
  if (once && figure.pose == present::Pose::Arrive && figure.poseSeconds > once->duration) once = nullptr;
  if (once) {
    pose_.Sample(model, *once, std::min(figure.poseSeconds, once->duration));
  } else if (const ModelAnimation* stance = StanceOf(model, figure.kind, figure.place); stance && stance->duration > 0) {
    const double t = std::fmod(seconds + PhaseOf(figure.kind), static_cast<double>(stance->duration));
    pose_.Sample(model, *stance, static_cast<float>(t));
  } else {
    pose_.Rest(model);
  }
  pose_.Solve(model);
}

bool FigureModels::Draw(Gpu& gpu, const present::Figure& figure, double seconds, const glm::mat4& placement,
                        const present::View& view, const glm::mat4& viewProjection, const SceneLights& lights,
                        float rim) {
  const Loaded* loaded = Find(gpu, figure.kind);
  if (!loaded) return false;
  Pose(*loaded, figure, seconds);
  shading_.Begin(view, viewProjection, lights, true);
  shading_.SetRim(rim);
  shading_.Draw(gpu, loaded->model, *loaded->gpu, pose_, placement);
  return true;
}

std::optional<glm::vec3> FigureModels::HeadOf(Gpu& gpu, const present::Figure& figure, double seconds) {
  const Loaded* loaded = Find(gpu, figure.kind);
  if (!loaded || loaded->head < 0) return std::nullopt;
  Pose(*loaded, figure, seconds);
  return glm::vec3(pose_.World(loaded->head)[3]);
}

std::optional<glm::vec3> FigureModels::FaceOf(Gpu& gpu, const present::Figure& figure, double seconds) {
  const Loaded* loaded = Find(gpu, figure.kind);
  if (!loaded || loaded->head < 0) return std::nullopt;
  Pose(*loaded, figure, seconds);
  return glm::vec3(pose_.World(loaded->head) * glm::vec4(loaded->face, 1.0f));
}

std::optional<FigureModels::Extent> FigureModels::ExtentOf(Gpu& gpu, const present::Figure& figure,
                                                           double seconds) {
  const Loaded* loaded = Find(gpu, figure.kind);
  if (!loaded) return std::nullopt;
  Pose(*loaded, figure, seconds);
  const Model& model = loaded->model;
  Extent extent{glm::vec3(std::numeric_limits<float>::max()),
                glm::vec3(std::numeric_limits<float>::lowest())};
  bool any = false;
  // Each vertex where the skinning program or the node's own place puts it.
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    const ModelNode& node = model.nodes[n];
    if (node.mesh < 0) continue;
    if (node.skin >= 0) pose_.Joints(model, node.skin, joints_);
    const glm::mat4& world = pose_.World(static_cast<int>(n));
    for (const ModelPrimitive& primitive : model.meshes[static_cast<std::size_t>(node.mesh)].primitives)
      for (const ModelVertex& v : primitive.vertices) {
        const glm::vec3 p =
            node.skin >= 0 ? ModelPose::Skinned(v, joints_) : glm::vec3(world * glm::vec4(v.position, 1));
        extent.low = glm::min(extent.low, p);
        extent.high = glm::max(extent.high, p);
        any = true;
      }
  }
  if (!any) return std::nullopt;
  return extent;
}

void FigureModels::UseTextureSide(int side) {
  if (side == textureSide_) return;
  textureSide_ = side;
  for (auto& loaded : models_) loaded.reset();
  tried_.fill(false);
}

std::size_t FigureModels::TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& loaded : models_)
    if (loaded) bytes += loaded->gpu->TextureBytes();
  return bytes;
}

}  // namespace render
