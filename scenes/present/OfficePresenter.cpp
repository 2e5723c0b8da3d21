// The office's records, from the components found when the scene was bound.
#include "scenes/present/OfficePresenter.h"

#include "engine/core/Time.h"
#include "engine/fx/Jitter.h"
#include "engine/object/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Visuals.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/JitterMotion.h"
#include "scenes/present/LightMark.h"
#include "scenes/present/Placed.h"
#include "scenes/present/PropMark.h"
#include "scenes/present/ShapeMark.h"
#include "scenes/present/TapHintMark.h"

namespace present {
namespace {

// Turns the bound scene's components into the office part of a Frame. Bind walks the scene once
// and keeps pointers to what it finds, so it has to run before Present, and again when the scene
// is replaced. Present writes the view first and goes no further without one, then adds shapes,
// props, lights, figures and tap boxes from the lists Bind filled. Between frames it carries the
// cached glow colours, the start of each prop's sound and the arrivals of the figures.
constexpr const char* kEmission = "_EmissionColor";

bool Shown(const engine::GameObject& object, const engine::Component& component) {
  return object.activeInHierarchy() && component.enabled();
}

}  // namespace

engine::Color OfficePresenter::Glow::Read() {
  // Without a material the colour keeps its initial zero alpha, which Present takes as no glow
  // when it colours a light.
  if (!material) return color;
  // The stored count starts at ~0, so the first read finds a difference and fetches the colour;
  // later reads look it up again only after a change.
  if (material->Changes() != changes) {
    changes = material->Changes();
    color = material->HasColor(kEmission) ? material->GetColor(kEmission) : engine::Color{0, 0, 0, 0};
  }
  // Asked on each read and kept out of the cache, so a material switched off gives no glow and one
  // switched on again has its colour back.
  return material->enabled() ? color : engine::Color{0, 0, 0, 0};
}

void OfficePresenter::Bind(engine::Scene& scene) {
  eye_ = nullptr;
  camera_ = nullptr;
  shakes_.clear();
  shapes_.clear();
  props_.clear();
  lights_.clear();
  figures_.clear();
  taps_.clear();
  scene.ForEachObject([&](engine::GameObject& object) {
    const auto* material = object.GetComponent<engine::Material>();
    if (auto* shape = object.GetComponent<engine::MeshShape>()) {
      const auto* mark = object.GetComponent<ShapeMark>();
      shapes_.push_back({&object, shape, mark ? mark->role : ShapeRole::Plain, {material}});
    }
    // A sound already playing started now, as far as the frames know.
    for (const PropMark* prop : object.GetComponents<PropMark>())
      props_.push_back({&object, prop, {material}, prop->actsWhile ? prop->actsWhile->PlayCount() : 0,
                        engine::ToSeconds(scene.world().GameTime())});
    if (auto* light = object.GetComponent<engine::PointLight>()) {
      const auto* mark = object.GetComponent<LightMark>();
      lights_.push_back({&object, light, mark ? mark->kind : LightKind::Lamp, {material}});
    }
    for (const FigureMark* figure : object.GetComponents<FigureMark>())
      if (figure->place == 0) figures_.push_back(figure);
    if (auto* collider = object.GetComponent<engine::BoxCollider>())
      taps_.push_back({engine::Handle<engine::GameObject>(&object), collider,
                       object.GetComponent<engine::MeshShape>(),
                       object.GetComponent<TapHintMark>() != nullptr});
    if (auto* camera = object.GetComponent<engine::ViewCamera>(); camera && !camera_) {
      camera_ = camera;
      eye_ = &object;
    }
  });
  // Note is called with a figure's index in figures_, so the count is set once the list is
  // complete, and the list's order must hold until the next Bind.
  arrivals_.Reset(figures_.size());
  for (const engine::GameObject* o = eye_; o; o = o->parent())
    if (const auto* jitter = o->GetComponent<engine::Jitter>()) shakes_.push_back(jitter);
}

void OfficePresenter::PresentView(Frame& frame) const {
  if (!camera_ || !Shown(*eye_, *camera_)) return;
  View& view = frame.view;
  const Placement placed = PlacementOf(eye_->transform());
  view.present = true;
  view.eye = placed.position;
  // The offsets of several jitters add up in world space. Each runs on the real clock with its own
  // object's id, and an inactive one adds nothing.
  for (const engine::Jitter* jitter : shakes_)
    if (jitter->isActiveAndEnabled())
      view.eye +=
          JitterOffset(jitter->amplitude, jitter->frequency, frame.realSeconds, jitter->gameObject().id());
  view.rotation = placed.rotation;
  view.fieldOfView = camera_->fieldOfView;
  view.nearClip = camera_->nearClip;
  view.farClip = camera_->farClip;
  view.background = camera_->background;
  view.ambient = camera_->ambient;
  view.fogColor = camera_->fogColor;
  view.fogStart = camera_->fogStart;
  view.fogEnd = camera_->fogEnd;
}

void OfficePresenter::PresentProp(Frame& frame, PropEntry& entry) {
  const PropMark& mark = *entry.mark;
  Prop& prop = frame.props.emplace_back(Prop{mark.kind, PlacementOf(entry.object->transform()), mark.rest,
                                              PropAction::Idle, 0.0f, entry.glow.Read()});
  const engine::AudioSource* sound = mark.actsWhile;
  if (!sound || !sound->isPlaying()) return;
  // A changed play count means the sound began anew, so the action restarts too: if the count goes
  // from 3 to 4 in the frame at 12.5 s, actionSeconds is 0 there and 0.5 in the frame at 13.0 s.
  // The count is compared only while the prop is presented, so a sound that began out of sight
  // starts its action at the first frame showing it.
  if (sound->PlayCount() != entry.plays) {
    entry.plays = sound->PlayCount();
    entry.began = frame.animationSeconds;
  }
  prop.action = mark.action;
  prop.actionSeconds = static_cast<float>(frame.animationSeconds - entry.began);
}

void OfficePresenter::Present(Frame& frame, bool officeInSight, Parts parts) {
  const bool all = parts == Parts::All;
  PresentView(frame);
  if (!frame.view.present) return;
  for (ShapeEntry& entry : shapes_) {
    if (!all || !Shown(*entry.object, *entry.shape)) continue;
    const engine::MeshShape& s = *entry.shape;
    frame.shapes.push_back({s.kind == engine::MeshShape::Kind::Quad ? ShapeKind::Quad : ShapeKind::Box,
                            entry.role, s.size, s.center, PlacementOf(entry.object->transform()), s.color,
                            entry.glow.Read(), s.unlit});
  }
  for (PropEntry& entry : props_)
    if (all && Shown(*entry.object, *entry.mark)) PresentProp(frame, entry);
  for (LightEntry& entry : lights_) {
    if (!Shown(*entry.object, *entry.light)) continue;
    const engine::PointLight& l = *entry.light;
    // A light on a glowing object shines in the colour it glows.
    const engine::Color glow = entry.glow.Read();
    // Zero alpha stands for no glow, so a light without a material, or with one switched off,
    // falls back to its own colour.
    const engine::Color color = glow.a > 0 ? glow : l.color;
    frame.lights.push_back({entry.kind, all ? PlacementOf(entry.object->transform()).position : engine::Vec3{},
                            color * l.intensity, l.range});
  }
  // Arrivals are timed whether the office is in sight or not: a visitor who came while the player
  // watched the cameras is already standing there when the player turns round.
  for (std::size_t i = 0; i < figures_.size(); ++i)
    if (const auto figure = arrivals_.Note(i, *figures_[i], frame.animationSeconds); figure && officeInSight)
      frame.figures.push_back(*figure);
  if (!officeInSight || !all) return;
  const bool hints = !frame.OfficeCovered();
  for (const TapEntry& entry : taps_) {
    const engine::GameObject* object = entry.target.Get();
    // The handle is resolved first: when it gives null, the entry is skipped before its raw
    // collider pointer is read.
    if (!object || !Shown(*object, *entry.collider)) continue;
    engine::Vec3 size = entry.collider->size, center = entry.collider->center;
    // A collider of zero size takes both size and centre from the mesh shape, and its own centre
    // is dropped. Without a shape it becomes a unit box around the object's origin.
    if (size == engine::Vec3::Zero()) {
      size = entry.shape ? entry.shape->size : engine::Vec3::One();
      center = entry.shape ? entry.shape->center : engine::Vec3::Zero();
    }
    frame.taps.push_back(
        {PlacementOf(object->transform()), center, size, entry.hinted && hints, entry.target});
  }
}

}  // namespace present
