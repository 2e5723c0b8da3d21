// The killers' last stands, the lunge's timing, and the frame of a lunge.
#include "scenes/present/JumpScarePresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Scene.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/ScreenMark.h"

namespace present {
namespace {

// Out of the dark, a figure with no place of its own stands this far ahead of the eye.
constexpr float kAheadMetres = 2.4f;
// Where the view looks on a standing figure: its face.
constexpr float kFaceShare = 0.85f;
// The monitor's screen fills the view with this much of its bezel around it.
constexpr float kScreenMargin = 1.1f;
// The shake in canvas pixels, at the start of the lunge and added by its end.
constexpr float kShakeStart = 6.0f;
constexpr float kShakeGrowth = 16.0f;

// A figure standing on the floor straight ahead of the view, facing the eye.
Placement AheadOf(const View& view) {
  engine::Vec3 forward = view.rotation * engine::Vec3::Forward();
  forward.y = 0;
  forward = forward.Length() > 1e-4f ? forward.Normalized() : engine::Vec3::Forward();
  Placement p;
  p.position = view.eye + forward * kAheadMetres;
  p.position.y = 0;
  p.rotation = JumpScarePresenter::LookingAt(p.position, {view.eye.x, 0, view.eye.z});
  return p;
}

const Shape* MonitorScreenOf(const Frame& frame) {
  for (const Shape& shape : frame.shapes)
    if (shape.role == ShapeRole::MonitorScreen) return &shape;
  return nullptr;
}

// What the view snaps to: the face of an office figure, or the monitor whose feed it comes out of.
engine::Vec3 TargetOf(const Frame& frame, const Figure& figure) {
  if (figure.place == 0)
    return figure.placement.position +
           engine::Vec3::Up() * (figure.height * figure.placement.scale.y * kFaceShare);
  if (const Shape* screen = MonitorScreenOf(frame)) return screen->placement.position;
  return frame.view.eye + frame.view.rotation * engine::Vec3::Forward();
}

// The field of view in which the monitor's screen, a little bezel included, fills the picture's width.
float FieldFilledBy(const View& view, const Shape& screen) {
  const float distance = std::max(0.05f, (screen.placement.position - view.eye).Length());
  const float halfWidth = 0.5f * screen.size.x * screen.placement.scale.x * kScreenMargin;
  return 2.0f * std::atan(halfWidth / distance * kCanvasHeight / kCanvasWidth) * engine::kRadToDeg;
}

// The view snaps to the killer; one that comes out of a feed draws the eye into the monitor's screen.
void TurnView(Frame& frame, const Figure& figure, float time) {
  const float eased = JumpScarePresenter::Turned(time);
  View& view = frame.view;
  view.rotation = engine::Quaternion::Slerp(view.rotation,
                                            JumpScarePresenter::LookingAt(view.eye, TargetOf(frame, figure)), eased);
  const Shape* screen = figure.place > 0 ? MonitorScreenOf(frame) : nullptr;
  if (screen)
    view.fieldOfView += (std::min(FieldFilledBy(view, *screen), view.fieldOfView) - view.fieldOfView) * eased;
}

}  // namespace

float JumpScarePresenter::Turned(float time) {
  const float turn = std::clamp(time / kTurnShare, 0.0f, 1.0f);
  return 1.0f - (1.0f - turn) * (1.0f - turn);
}

engine::Quaternion JumpScarePresenter::LookingAt(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float yaw = std::atan2(d.x, d.z) * engine::kRadToDeg;
  const float pitch = -std::atan2(d.y, flat) * engine::kRadToDeg;
  return engine::Quaternion::FromEuler({pitch, yaw, 0});
}

void JumpScarePresenter::Bind(engine::Scene& scene) {
  kills_.clear();
  figures_.clear();
  stands_ = {};
  killUp_ = false;
  std::array<bool, kEnemyKindCount> killers{};
  std::vector<const FigureMark*> all;
  scene.ForEachObject([&](engine::GameObject& object) {
    for (const ScreenMark* mark : object.GetComponents<ScreenMark>())
      if (mark->screen == Screen::Kill) {
        kills_.push_back(mark);
        killers[static_cast<std::size_t>(mark->enemy)] = true;
      }
    for (const FigureMark* mark : object.GetComponents<FigureMark>()) all.push_back(mark);
  });
  for (const FigureMark* mark : all)
    if (killers[static_cast<std::size_t>(mark->kind)]) figures_.push_back(mark);
}

void JumpScarePresenter::Track() {
  for (const FigureMark* mark : figures_)
    if (const auto placed = mark->Sighted())
      stands_[static_cast<std::size_t>(mark->kind)] = {mark->kind, true,         mark->place,
                                                       *placed,    mark->height, mark->spot};
}

const JumpScarePresenter::Lunge* JumpScarePresenter::Follow(const Frame& frame) {
  const auto up =
      std::find_if(kills_.begin(), kills_.end(), [](const ScreenMark* m) { return m->isActiveAndEnabled(); });
  if (up == kills_.end()) {
    killUp_ = false;
    Track();
    return nullptr;
  }
  const ScreenMark& kill = **up;
  if (!killUp_) {
    killUp_ = true;
    // The killer may show itself where it strikes (Varnok on his last camera); a visitor has gone.
    Track();
    lunge_ = stands_[static_cast<std::size_t>(kill.enemy)];
    lunge_.kind = kill.enemy;
  }
  const double time = (frame.realSeconds - engine::ToSeconds(kill.ShownAt())) / kLungeSeconds;
  if (lunge_.kind == EnemyKind::None || time >= 1.0) return nullptr;
  lunge_.time = static_cast<float>(std::max(0.0, time));
  return &lunge_;
}

void JumpScarePresenter::Present(Frame& frame, const Lunge& lunge, bool reduceFlashing) {
  std::erase_if(frame.figures, [&](const Figure& f) { return f.kind == lunge.kind; });
  Figure& figure = frame.figures.emplace_back();
  figure.kind = lunge.kind;
  figure.place = lunge.place;
  figure.placement = lunge.seen ? lunge.placement : AheadOf(frame.view);
  figure.height = lunge.height;
  figure.spot = lunge.spot;
  figure.pose = Pose::Lunge;
  figure.poseTime = lunge.time;
  figure.poseSeconds = static_cast<float>(lunge.time * kLungeSeconds);
  if (frame.view.present && lunge.seen) TurnView(frame, figure, lunge.time);
  // Nothing can be pressed while it comes: the kill screen's buttons follow it.
  frame.taps.clear();
  Widget& cover = frame.widgets.emplace_back();
  cover.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  cover.interactable = false;
  if (reduceFlashing) return;
  const float strength = kShakeStart + kShakeGrowth * lunge.time;
  const auto jolt = [&](unsigned step, unsigned span) {
    const unsigned half = span / 2;
    return (static_cast<float>(frame.number * step % span) - static_cast<float>(half)) /
           static_cast<float>(half);
  };
  frame.effects.shake = {strength * jolt(37, 17), 0.6f * strength * jolt(53, 13)};
}

}  // namespace present
