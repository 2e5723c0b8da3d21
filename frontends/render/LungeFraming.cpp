// The face's path is fixed, from its place at the stand to kFaceMetres before the eye, and the body is
// moved with it each frame, wherever the lunge's own animation puts the face relative to the feet: the
// face always ends where the eye is, whatever the model's performance.
#include "frontends/render/LungeFraming.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "scenes/present/JumpScarePresenter.h"

namespace render {
namespace {

const present::Figure* OfficeLunge(const present::Frame& frame) {
  for (const present::Figure& figure : frame.figures)
    if (figure.place == 0 && figure.pose == present::Pose::Lunge) return &figure;
  return nullptr;
}

engine::Vec3 Engine(glm::vec3 v) {
  return {v.x, v.y, v.z};
}

}  // namespace

float LungeFraming::Carried(float time) {
  // A moment of the performance where it stood, the rush, and the face held for the last frames.
  const float c = std::clamp((time - 0.1f) / 0.75f, 0.0f, 1.0f);
  return c * c;
}

const present::Frame& LungeFraming::Framed(Gpu& gpu, FigureModels& models, const present::Frame& frame) {
  const present::Figure* lunge = frame.view.present ? OfficeLunge(frame) : nullptr;
  if (!lunge) return frame;
  present::Figure start = *lunge;
  start.poseSeconds = 0;
  const std::optional<glm::vec3> headAtStart = models.FaceOf(gpu, start, frame.animationSeconds);
  const std::optional<glm::vec3> headNow = models.FaceOf(gpu, *lunge, frame.animationSeconds);
  if (!headAtStart || !headNow) return frame;
  const glm::mat4 stand = FigureModels::Matrix(lunge->placement);
  const glm::vec3 eye{frame.view.eye.x, frame.view.eye.y, frame.view.eye.z};
  const glm::vec3 from = glm::vec3(stand * glm::vec4(*headAtStart, 1.0f));
  const glm::vec3 toEye = eye - from;
  const float distance = glm::length(toEye);
  const glm::vec3 end = distance > kFaceMetres ? eye - toEye / distance * kFaceMetres : from;
  // Where the face would be now had the figure stayed, and where its path has it.
  const glm::vec3 stayed = glm::vec3(stand * glm::vec4(*headNow, 1.0f));
  const glm::vec3 head = glm::mix(stayed, end, Carried(lunge->poseTime));
  framed_ = frame;
  framed_.figures[static_cast<std::size_t>(lunge - frame.figures.data())].placement.position += Engine(head - stayed);
  present::View& view = framed_.view;
  view.rotation = engine::Quaternion::Slerp(view.rotation, present::JumpScarePresenter::LookingAt(view.eye, Engine(head)),
                                            present::JumpScarePresenter::Turned(lunge->poseTime));
  return framed_;
}

}  // namespace render
