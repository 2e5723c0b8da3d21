// A feed is a security camera at night: no fog of the office's, the far end of the room fading into the
// dark. Who stands in the room is lit by the camera's infrared lamp beside the lens, brightly as such a
// lamp lights what is near, so its own pale and dark parts and its outline read against the room's baked
// light, the eyes shining: what reads at a glance through the grain.
#include "frontends/render/FeedRooms.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontends/render/ViewUniforms.h"

namespace render {
namespace {

// The share of the room's baked night that falls on a figure.
constexpr float kFigureAmbient = 0.3f;
// At the end of a lunge the face is this far in front of the lens; the face is this share of the height up.
constexpr float kFaceDistance = 0.32f;
constexpr float kHeadShare = 0.9f;
// A framed picture hangs on a side wall that a camera sees at a slant, metres away: drawn at its own
// size it is a sliver, and a face in it cannot be told. The rooms hang theirs this much larger.
constexpr float kPictureScale = 1.5f;

bool IsPicture(present::EnemyKind kind) {
  return kind == present::EnemyKind::Picture || kind == present::EnemyKind::PictureBrutan;
}

glm::vec3 Column(const glm::mat4& m, int c) {
  return glm::vec3(m[c]);
}

// The node's placement without its scale: where it is and which way it faces.
glm::mat4 Unscaled(const glm::mat4& m) {
  glm::mat4 out(1.0f);
  for (int c = 0; c < 3; ++c) out[c] = glm::vec4(glm::normalize(Column(m, c)), 0.0f);
  out[3] = m[3];
  return out;
}

// Standing upright at `at`, facing `front` as seen from above.
glm::mat4 Upright(glm::vec3 front, glm::vec3 at) {
  front.y = 0;
  front = glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0, 0, 1);
  return {glm::vec4(front.z, 0, -front.x, 0), glm::vec4(0, 1, 0, 0), glm::vec4(front, 0), glm::vec4(at, 1)};
}

}  // namespace

FeedRooms::FeedRooms(std::string artFolder) : folder_(std::move(artFolder)) {}

FeedRooms::~FeedRooms() = default;

std::string FeedRooms::SpotOf(present::EnemyKind kind) {
  // Picture Brutan shows up in the plain picture's frame on the wall, not on the floor.
  if (kind == present::EnemyKind::PictureBrutan) kind = present::EnemyKind::Picture;
  const std::string_view name = present::NameOf(kind);
  return name.empty() ? std::string() : "Spot." + std::string(name);
}

std::optional<FeedRooms::Seen> FeedRooms::See(Gpu& gpu, int place, float aspect) {
  if (place < 1 || place > kRooms) return std::nullopt;
  const auto i = static_cast<std::size_t>(place - 1);
  if (!tried_[i]) {
    tried_[i] = true;
    std::string error;
    const std::string path = folder_ + "/room-" + std::to_string(place) + ".glb";
    rooms_[i] = BakedModel::Load(gpu, path, error);
    if (rooms_[i]) cameras_[i] = rooms_[i]->model().NodeNamed("FeedCamera");
    if (rooms_[i] && cameras_[i] < 0) {
      error = path + " has no FeedCamera";
      rooms_[i].reset();
    }
    if (!rooms_[i]) std::fprintf(stderr, "nightdesk: camera %d's room is drawn flat: %s\n", place, error.c_str());
  }
  const BakedModel* room = rooms_[i].get();
  if (!room) return std::nullopt;
  const Model& model = room->model();
  const int node = cameras_[i];
  const ModelNode& camera = model.nodes[static_cast<std::size_t>(node)];
  static const ModelCamera kLens{};
  const ModelCamera& lens =
      camera.camera >= 0 ? model.cameras[static_cast<std::size_t>(camera.camera)] : kLens;
  const glm::mat4 eye = Unscaled(room->rest().World(node));
  Seen seen;
  seen.room = room;
  seen.camera = eye;
  const glm::vec3 at = Column(eye, 3);
  seen.view.present = true;
  seen.view.eye = {at.x, at.y, at.z};
  seen.view.fieldOfView = lens.fieldOfView;
  seen.view.nearClip = lens.nearClip;
  seen.view.farClip = lens.farClip;
  seen.view.fogColor = {0, 0, 0, 1};
  seen.view.fogStart = 4.0f;
  seen.view.fogEnd = 18.0f;
  seen.viewProjection = LensProjection(lens.fieldOfView, aspect, lens.nearClip, lens.farClip) * glm::inverse(eye);
  const glm::vec3 lamp = at + Column(eye, 1) * 0.1f;
  present::Light light{present::LightKind::Lamp, {lamp.x, lamp.y, lamp.z}, kLampColor, kLampRange};
  seen.lights = SceneLights::Pack({light}, nullptr, room->NightAmbient() * kFigureAmbient);
  return seen;
}

void FeedRooms::DrawRoom(Gpu& gpu, const Seen& seen) {
  shading_.DrawStatic(gpu, *seen.room, glm::mat4(1.0f), {1.0f, 0.0f, 0.0f}, seen.view, seen.viewProjection);
  glDisable(GL_CULL_FACE);
}

glm::mat4 FeedRooms::FigurePlacement(const BakedModel& room, const present::Figure& figure, const glm::mat4& eye) {
  // The camera's lens is `eye`'s origin; it looks along its +Z, its +X to the right.
  glm::mat4 stand(1.0f);
  if (const auto spot = room.NodeAtRest(SpotOf(figure.kind))) {
    stand = Unscaled(*spot);
  } else if (const auto area = room.NodeAtRest("SpotArea")) {
    // The spot's x runs to the camera's right, its y from the area's side away from the camera.
    const glm::vec3 lens = Column(eye, 3);
    const glm::vec3 centre = Column(*area, 3);
    const float right = glm::dot(Column(*area, 0), Column(eye, 0)) >= 0 ? 1.0f : -1.0f;
    const float farZ = glm::dot(Column(*area, 2), centre - lens) >= 0 ? 1.0f : -1.0f;
    const float x = right * (std::clamp(figure.spot.x, 0.0f, 1.0f) * 2.0f - 1.0f);
    const float z = farZ * (1.0f - std::clamp(figure.spot.y, 0.0f, 1.0f) * 2.0f);
    const glm::vec3 feet(*area * glm::vec4(x, 0, z, 1));
    stand = Upright(lens - feet, feet);
  }
  if (figure.pose == present::Pose::Lunge) {
    // Out of its place to the lens, turning to face it, until its face fills the picture.
    const float t = std::clamp(figure.poseTime, 0.0f, 1.0f);
    const glm::vec3 lens = Column(eye, 3), forward = glm::normalize(Column(eye, 2));
    const glm::vec3 feet = lens + forward * kFaceDistance - glm::vec3(0, figure.height * kHeadShare, 0);
    const glm::vec3 to = glm::mix(Column(stand, 3), feet, t * t);
    stand = Upright(glm::mix(Column(stand, 2), -forward, t), to);
  }
  const float size = IsPicture(figure.kind) ? kPictureScale : 1.0f;
  const engine::Vec3 s = figure.placement.scale;
  return stand * glm::scale(glm::mat4(1.0f), glm::vec3(s.x, s.y, s.z) * size);
}

}  // namespace render
