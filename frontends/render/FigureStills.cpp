// A camera in front of the face, looking back along the figure's own +Z, its picture shifted so the face
// lands on the shot's centre; the distance makes kFaceMetres the shot's size. Nothing moves: the
// figure is posed at time 0 of its stance, or at the last key of its lunge.
#include "frontends/render/FigureStills.h"

#include "frontends/render/FeedRooms.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace render {
namespace {

using present::ArtKind;
using present::EnemyKind;

constexpr float kFieldOfView = 28.0f;
// A whole figure's height for its face's: the top of the head above the eyes.
constexpr float kWholeShare = 1.08f;
// Picture Brutan whole is his picture: its frame (0.92 m from its lower edge, his model's origin) and a
// little wall round it.
constexpr float kPictureMetres = 1.05f;

EnemyKind KindOf(const present::Art& art) {
  return art.kind == ArtKind::Vexlo ? EnemyKind::Quorrin : art.enemy;
}

bool OfAnEnemy(ArtKind kind) {
  return kind == ArtKind::Kill || kind == ArtKind::Scream || kind == ArtKind::Face ||
         kind == ArtKind::Portrait || kind == ArtKind::Vexlo || kind == ArtKind::OnFeed;
}

struct Lighting {
  std::vector<present::Light> lights;
  engine::Color ambient;
  float rim;
};

// The lights round a head at `h` (the figure faces +Z), for the screen the picture is on.
Lighting LightingFor(ArtKind kind, glm::vec3 h) {
  const auto at = [&](float x, float y, float z) { return engine::Vec3{h.x + x, h.y + y, h.z + z}; };
  using present::LightKind;
  switch (kind) {
    case ArtKind::Kill:
      // Hard from below, the colour of the kill's blood light, and a cold edge from behind.
      return {{{LightKind::Lamp, at(0.08f, -0.45f, 0.4f), {1.9f, 0.55f, 0.38f, 1}, 2.5f},
               {LightKind::MonitorGlow, at(-0.45f, 0.35f, -0.35f), {0.35f, 0.42f, 0.55f, 1}, 2.0f}},
              {0.02f, 0.015f, 0.02f, 1},
              0.6f};
    case ArtKind::OnFeed:
      // A feed's own light: the camera's lamp in front, as near as a feed's nearest spot, the room's
      // night faint round it.
      return {{{LightKind::Lamp, at(0.0f, 0.3f, 2.5f), FeedRooms::kLampColor, FeedRooms::kLampRange}},
              {0.1f, 0.1f, 0.1f, 1},
              FeedRooms::kFigureRim};
    case ArtKind::Scream:
      return {{{LightKind::Lamp, at(0.0f, 0.12f, 0.8f), {2.0f, 2.0f, 1.9f, 1}, 3.0f}}, {0.2f, 0.2f, 0.2f, 1}, 0.0f};
    default:
      // A portrait's light from one side, a little above.
      return {{{LightKind::Lamp, at(-0.6f, 0.25f, 0.55f), {1.4f, 1.2f, 0.95f, 1}, 3.0f}},
              {0.07f, 0.07f, 0.08f, 1},
              0.5f};
  }
}

}  // namespace

bool FigureStills::Shows(Gpu& gpu, const present::Art& art) {
  return OfAnEnemy(art.kind) && models_.Has(gpu, KindOf(art));
}

void FigureStills::Draw(Gpu& gpu, const present::Art& art, const FaceShot& shot, int width, int height) {
  present::Figure figure;
  figure.kind = KindOf(art);
  figure.place = FigureModels::kStill;
  // The face that killed: where its lunge ended.
  if (art.kind == ArtKind::Kill || art.kind == ArtKind::Scream) {
    figure.pose = present::Pose::Lunge;
    figure.poseTime = 1.0f;
    figure.poseSeconds = 1e3f;
  }
  const glm::vec3 face = models_.FaceOf(gpu, figure, 0.0).value_or(glm::vec3(0, 1.6f, 0));
  // A whole figure: its middle on the shot's centre, the top of its head to its feet the shot's size.
  const float whole = figure.kind == EnemyKind::PictureBrutan ? kPictureMetres : face.y * kWholeShare;
  const glm::vec3 head = shot.whole ? glm::vec3(face.x, whole * 0.5f, face.z) : face;
  const float metres = shot.whole ? whole : kFaceMetres;
  const float fov = glm::radians(kFieldOfView);
  const float distance = metres * static_cast<float>(height) / std::max(1.0f, shot.size) / (2.0f * std::tan(fov / 2));
  const glm::vec3 eye = head + glm::vec3(0, 0, distance);
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  // The face on the shot's centre: the picture moved across after projection.
  const glm::mat4 shift = glm::translate(glm::mat4(1.0f), {2.0f * shot.x / static_cast<float>(width) - 1.0f,
                                                           1.0f - 2.0f * shot.y / static_cast<float>(height), 0.0f});
  const glm::mat4 viewProjection = shift * glm::perspectiveLH_NO(fov, aspect, 0.02f, 20.0f) *
                                   glm::lookAtLH(eye, head, glm::vec3(0, 1, 0));
  const present::View view = FigureModels::PictureView(eye);
  const Lighting lighting = LightingFor(art.kind, head);
  const SceneLights lights = SceneLights::Pack(lighting.lights, nullptr, lighting.ambient);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  models_.Draw(gpu, figure, 0.0, glm::mat4(1.0f), view, viewProjection, lights, lighting.rim);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace render
