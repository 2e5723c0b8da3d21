// Groups, figures, markers and mirrors shared by the builders of a night scene.
#include "scenes/NightParts.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "game/night/EnemyPlace.h"
#include "scenes/ActivationEvents.h"
#include "scenes/OfficeBuilder.h"
#include "scenes/present/FigureMark.h"

// Flips groups of scene objects between two states and makes the figures and markers those groups
// hold. A figure hangs under its place, or offstage when its number has no place, and starts
// hidden; markers hung under it carry the events for coming into play. Mirrors are filled with
// such objects while the scene is built and only then bound to a pair of event lists.
void Mirror::Set(bool on) const {
  // Switch off first, so that no two markers of one figure are ever active together.
  for (engine::GameObject* o : on ? shownWhenOff : shownWhenOn) o->SetActive(false);
  for (engine::GameObject* o : on ? shownWhenOn : shownWhenOff) o->SetActive(true);
}

void Mirror::BindTo(engine::EventList<>& turnOn, engine::EventList<>& turnOff) const {
  if (shownWhenOn.empty() && shownWhenOff.empty()) return;
  // Each listener keeps its own copy of the pointer lists, so it does not depend on this Mirror
  // living on, but objects added after this call are never switched.
  const Mirror copy = *this;
  turnOn.AddListener([copy] { copy.Set(true); });
  turnOff.AddListener([copy] { copy.Set(false); });
}

engine::GameObject& NightParts::Group(const std::string& name) {
  // A match that has a parent is no root, so a new root of the same name is made instead.
  if (engine::GameObject* existing = scene.Find(name); existing && !existing->parent()) return *existing;
  return scene.CreateObject(name);
}

engine::GameObject& NightParts::FigureParent(int place) {
  // With five places, 0 to 4 give a place, while -1 and 5 give offstage.
  if (place >= 0 && place < static_cast<int>(places.size())) return places[place]->gameObject();
  return *offstage;
}

engine::GameObject& NightParts::MakeFigure(present::EnemyKind who, int place, engine::Vec2 feedSpot,
                                           engine::Vec3 officeSpot) {
  engine::GameObject& figure =
      FigureParent(place).CreateChild(std::string(present::NameOf(who)) + "@" + std::to_string(place));
  auto& mark = figure.AddComponent<present::FigureMark>();
  mark.kind = who;
  mark.place = place;
  mark.spot = feedSpot;
  if (place == 0) {
    figure.transform().SetPosition(officeSpot);
    // Figures are drawn facing their +z: office figures turn to the armchair, pictures to the room.
    const bool onWall = who == present::EnemyKind::Picture || who == present::EnemyKind::PictureBrutan;
    // Only x and z count, so the figure turns but never tilts: an eye straight along +z gives yaw
    // 0, one along +x gives 90.
    const engine::Vec3 toEye = OfficeBuilder::kArmchairEye - officeSpot;
    const float yaw = onWall ? 180.0f : std::atan2(toEye.x, toEye.z) * engine::kRadToDeg;
    figure.transform().SetRotation(engine::Quaternion::FromEuler({0, yaw, 0}));
  }
  figure.SetActive(false);
  return figure;
}

ActivationEvents& NightParts::MakeMarker(engine::GameObject& figure, const std::string& name,
                                         bool startsActive) {
  engine::GameObject& marker = figure.CreateChild(name);
  marker.SetActive(startsActive);
  return marker.AddComponent<ActivationEvents>();
}
