// The static room in one program, then each prop's node in the model programs, so the parts that move or
// shine answer the frame's lights; the glows of the lamp and the generator's indicator follow the frame,
// not the file.
#include "frontends/render/OfficeModel.h"

#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontends/render/model/GltfReader.h"

namespace render {
namespace {

using present::OfficeProp;

// Draws the office from a baked room and one model node per prop. Ready loads both models once and
// caches each prop's node index; Draw and DrawGlows dereference the loaded office, so they may run
// only after Ready has returned true. Draw lays down the static room, then the parts in one run of
// the model program, then the screen and the dog. DrawGlows goes over the props again for the
// bloom, placing them through the same PartPlacement so each glow sits on its part. The table
// below is indexed by OfficeProp's value, so its order must follow that enum.
constexpr std::array<std::string_view, present::kOfficeProps> kNodeNames{
    "LeftDoor", "RightDoor",     "GeneratorBody", "GeneratorRotor", "GeneratorIndicator", "Lamp",       "LampShade",
    "LampBulb", "MonitorCase",   "MonitorScreen", "Phone",          "Shop",               "ShopScreen", ""};

// The lit lamp's glow: the bulb white-hot, the shade warm where the light shows through it.
constexpr glm::vec3 kBulbLit{1.0f, 0.86f, 0.6f};
constexpr glm::vec3 kShadeLit{0.7f, 0.5f, 0.26f};
// How each shines into the bloom: the bulb and the shade in the lamp's colour, the screen as it shows.
constexpr glm::vec3 kBulbBloom{1.0f, 0.8f, 0.5f};
constexpr glm::vec3 kShadeBloom{0.75f, 0.52f, 0.26f};
constexpr glm::vec3 kScreenBloom{0.9f, 0.9f, 0.9f};

// Scales first, then turns, then moves. The rotation is normalized because a quaternion off unit
// length would distort the part, and glm's constructor takes w first.
glm::mat4 Matrix(const present::Placement& p) {
  const engine::Quaternion q = p.rotation.Normalized();
  return glm::translate(glm::mat4(1.0f), {p.position.x, p.position.y, p.position.z}) *
         glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) * glm::scale(glm::mat4(1.0f), {p.scale.x, p.scale.y, p.scale.z});
}

}  // namespace

OfficeModel::OfficeModel(std::string artFolder) : folder_(std::move(artFolder)) {
  // Zero would be a valid node, so -1 marks a prop without one until Ready looks the names up.
  nodes_.fill(-1);
}

OfficeModel::~OfficeModel() = default;

std::string_view OfficeModel::NodeNameOf(OfficeProp prop) {
  return kNodeNames[static_cast<std::size_t>(prop)];
}

// A source is either in or out: the weight is assigned, not summed, so two lamps in the list still
// give 1. The monitor needs both its light in the list and power. Draw and DrawGlows both take the
// lamp's state from here, so the shade and its bloom agree.
LightmapShading::Weights OfficeModel::WeightsOf(const present::Frame& frame) {
  LightmapShading::Weights w{1.0f, 0.0f, 0.0f};
  for (const present::Light& light : frame.lights) {
    if (light.kind == present::LightKind::Lamp) w[static_cast<std::size_t>(BakedLight::Lamp)] = 1.0f;
    if (light.kind == present::LightKind::MonitorGlow && frame.monitor.powered)
      w[static_cast<std::size_t>(BakedLight::Monitor)] = 1.0f;
  }
  return w;
}

// Undoes the rest placement, then applies the present one. With a prop built at x = 2 and now at
// 2.5, unturned and unscaled, a node resting at 2.1 lands at 2.6; a prop that has not moved keeps
// `atRest`. The rest placement is inverted, so none of its scales may be zero.
glm::mat4 OfficeModel::PartPlacement(const present::Prop& prop, const glm::mat4& atRest) {
  return Matrix(prop.placement) * glm::inverse(Matrix(prop.rest)) * atRest;
}

bool OfficeModel::Ready(Gpu& gpu) {
  if (tried_) return office_ != nullptr;
  // Set before loading, so a failure is remembered too and the files are not read again every
  // frame.
  tried_ = true;
  std::string error;
  office_ = BakedModel::Load(gpu, folder_ + "/office.glb", error);
  std::optional<Model> dog = office_ ? GltfReader::ReadFile(folder_ + "/dog.glb", error) : std::nullopt;
  if (!office_ || !dog) {
    std::fprintf(stderr, "nightdesk: the office is drawn from its boxes: %s\n", error.c_str());
    // Either file failing drops the office as well, which lets `office_` alone answer later calls.
    office_.reset();
    return false;
  }
  for (int prop = 0; prop < present::kOfficeProps; ++prop) {
    const std::string_view name = kNodeNames[static_cast<std::size_t>(prop)];
    nodes_[static_cast<std::size_t>(prop)] = name.empty() ? -1 : office_->model().NodeNamed(name);
  }
  dog_ = std::move(*dog);
  dogGpu_ = std::make_unique<GpuModel>(gpu, dog_);
  return true;
}

// Counts 0 before the models are loaded and after a failed load.
std::size_t OfficeModel::TextureBytes() const {
  return (office_ ? office_->gpu().TextureBytes() : 0) + (dogGpu_ ? dogGpu_->TextureBytes() : 0);
}

void OfficeModel::DrawProp(Gpu& gpu, const present::Prop& prop, bool lampLit) {
  const int node = nodes_[static_cast<std::size_t>(prop.kind)];
  if (node < 0) return;
  const Model& model = office_->model();
  const ModelNode& n = model.nodes[static_cast<std::size_t>(node)];
  if (n.mesh < 0) return;
  parts_.SetPlacement(PartPlacement(prop, office_->rest().World(node)));
  for (const GpuModel::Primitive& primitive : office_->gpu().Mesh(n.mesh)) {
    parts_.SetMaterial(model, office_->gpu(), primitive.material);
    // The glow is set after the material, so the frame's value is the last one before the draw; an
    // unlit lamp sets black.
    if (prop.kind == OfficeProp::LampBulb) parts_.SetEmissive(lampLit ? kBulbLit : glm::vec3(0.0f));
    if (prop.kind == OfficeProp::LampShade) parts_.SetEmissive(lampLit ? kShadeLit : glm::vec3(0.0f));
    if (prop.kind == OfficeProp::GeneratorIndicator)
      parts_.SetEmissive({prop.emission.r, prop.emission.g, prop.emission.b});
    GpuModel::Draw(gpu, primitive);
  }
}

void OfficeModel::DrawScreen(Gpu& gpu, const present::Frame& frame, const present::Prop& prop,
                             const glm::mat4& viewProjection, GLuint feed) {
  const int node = nodes_[static_cast<std::size_t>(prop.kind)];
  if (node < 0) return;
  lightmaps_.DrawScreen(gpu, *office_, node, PartPlacement(prop, office_->rest().World(node)), feed,
                        glm::vec3(1.0f), frame.view, viewProjection);
}

void OfficeModel::DrawDog(Gpu& gpu, const present::Frame& frame, const present::Prop& prop,
                          const glm::mat4& viewProjection, const SceneLights& lights) {
  const bool barking = prop.action == present::PropAction::Bark;
  const ModelAnimation* animation = dog_.AnimationNamed(barking ? "Bark" : "Idle");
  if (!animation) animation = dog_.AnimationNamed("Idle");
  if (animation) {
    // The bark plays once from its start; the idle loops on the animation clock.
    const double length = std::max(animation->duration, 1e-3f);
    // A 1.2 s bark asked for at 2 s holds its last pose at 1.2, while a 4 s idle at clock 9 is
    // sampled at 1. The floor on the length keeps fmod from dividing by zero.
    const double t = barking ? std::min<double>(prop.actionSeconds, length) : std::fmod(frame.animationSeconds, length);
    dogPose_.Sample(dog_, *animation, static_cast<float>(t));
  } else {
    dogPose_.Rest(dog_);
  }
  dogPose_.Solve(dog_);
  // Begun afresh, since a screen earlier in the props may have put another program in use.
  parts_.Begin(frame.view, viewProjection, lights, false);
  parts_.SetRim(0.0f);
  parts_.Draw(gpu, dog_, *dogGpu_, dogPose_, Matrix(prop.placement));
}

bool OfficeModel::DrawGlows(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection, GLuint feed) {
  const bool lampLit = WeightsOf(frame)[static_cast<std::size_t>(BakedLight::Lamp)] > 0.0f;
  bool drawn = false;
  for (const present::Prop& prop : frame.props) {
    const int node = nodes_[static_cast<std::size_t>(prop.kind)];
    if (node < 0) continue;
    // Without a feed the screen adds no bloom, though Draw still shows it.
    const bool screen = prop.kind == OfficeProp::MonitorScreen && feed != 0;
    const bool lamp = lampLit && (prop.kind == OfficeProp::LampBulb || prop.kind == OfficeProp::LampShade);
    if (!screen && !lamp) continue;
    const glm::vec3 tint = screen ? kScreenBloom : prop.kind == OfficeProp::LampBulb ? kBulbBloom : kShadeBloom;
    lightmaps_.DrawScreen(gpu, *office_, node, PartPlacement(prop, office_->rest().World(node)), screen ? feed : 0,
                          tint, frame.view, viewProjection);
    drawn = true;
  }
  glDisable(GL_CULL_FACE);
  return drawn;
}

void OfficeModel::Draw(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection,
                       const SceneLights& frameLights, GLuint feed) {
  const LightmapShading::Weights weights = WeightsOf(frame);
  // The parts stand in the night's light as the baked room has it, not in the boxes' brighter ambient.
  SceneLights lights = frameLights;
  lights.ambient = office_->NightAmbient();
  lightmaps_.DrawStatic(gpu, *office_, glm::mat4(1.0f), weights, frame.view, viewProjection);
  const bool lampLit = weights[static_cast<std::size_t>(BakedLight::Lamp)] > 0.0f;
  // The parts in one run of the model program, then the screen and the dog, each in its own.
  parts_.Begin(frame.view, viewProjection, lights, false);
  parts_.SetRim(0.0f);
  for (const present::Prop& prop : frame.props)
    if (prop.kind != OfficeProp::Dog && prop.kind != OfficeProp::MonitorScreen) DrawProp(gpu, prop, lampLit);
  // A second walk, so that wherever the screen or the dog stands in the list, neither breaks the
  // run of parts above.
  for (const present::Prop& prop : frame.props) {
    if (prop.kind == OfficeProp::Dog) DrawDog(gpu, frame, prop, viewProjection, lights);
    if (prop.kind == OfficeProp::MonitorScreen) DrawScreen(gpu, frame, prop, viewProjection, feed);
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
