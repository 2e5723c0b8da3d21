// Reads the visual models off the scene's active objects into plain lists the renderers draw.
#include "frontends/desktop/SceneVisuals.h"

#include <map>
#include <string>

#include "engine/render/Visuals.h"
#include "engine/ui/Image.h"
#include "frontends/desktop/EnemyLook.h"
#include "frontends/desktop/FigureParts.h"
#include "frontends/desktop/JitterMotion.h"
#include "frontends/desktop/MaterialGlow.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/MonitorMark.h"

namespace desktop {
namespace {

using engine::GameObject;

// Adds one shape of the default Box kind per figure part. The parts share the object's position,
// rotation and scale, and differ in size, centre, colour and glow.
void AddFigure(const GameObject& object, const present::FigureMark& figure, engine::Vec3 shake,
               SceneVisuals& into) {
  // Figure parts depend only on the look and the height: keep them across frames.
  static thread_local std::map<std::pair<present::EnemyKind, float>, std::vector<FigurePart>> cache;
  // The height is compared exactly, so each distinct height gets its own entry. Entries are never
  // removed, which suits a small set of heights but not one that changes continuously.
  auto key = std::make_pair(figure.kind, figure.height);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, BuildFigure(LookFor(present::NameOf(figure.kind)), figure.height)).first;
  const engine::Transform& t = object.transform();
  const engine::Vec3 position = t.position() + shake;
  const engine::Quaternion rotation = t.rotation();
  const engine::Vec3 scale = t.lossyScale();
  for (const FigurePart& part : it->second) {
    ShapeInstance s;
    s.size = part.size;
    s.center = part.center;
    s.position = position;
    s.rotation = rotation;
    s.scale = scale;
    s.color = part.color;
    s.unlit = part.glows;
    into.shapes.push_back(s);
  }
}

void AddShape(const GameObject& object, const engine::MeshShape& shape, engine::Vec3 shake,
              SceneVisuals& into) {
  const engine::Transform& t = object.transform();
  ShapeInstance s;
  s.kind = shape.kind;
  s.size = shape.size;
  s.center = shape.center;
  s.position = t.position() + shake;
  s.rotation = t.rotation();
  s.scale = t.lossyScale();
  s.color = shape.color;
  s.emission = EmissionOf(object);
  s.unlit = shape.unlit;
  s.showsMonitor = object.GetComponent<present::MonitorMark>() != nullptr;
  into.shapes.push_back(s);
}

// A light on a glowing object shines in the colour it glows.
engine::Color LightColor(const GameObject& object, const engine::PointLight& light) {
  // An alpha of zero means no glow, and the light then keeps its own colour. Intensity is
  // multiplied in here because LightInstance has no separate field for it.
  const engine::Color glow = EmissionOf(object);
  return (glow.a > 0 ? glow : light.color) * light.intensity;
}

bool Visible(const GameObject* object) {
  return object && object->activeInHierarchy();
}

}  // namespace

// Checks run from the strongest cause to the weakest: picture off, cameras down, then the feeds.
// An early return leaves feed null and place 0, so only NoSignal and Feed carry a feed.
MonitorPicture ReadMonitor(engine::Scene& scene) {
  MonitorPicture picture;
  const present::MonitorMark* monitor = nullptr;
  for (present::MonitorMark* m : scene.FindComponents<present::MonitorMark>())
    if (m->gameObject().activeInHierarchy()) {
      monitor = m;
      break;
    }
  if (monitor) {
    // A reference that resolves to null does not count as switched off; only an existing, inactive
    // object ends the search here.
    if (GameObject* p = monitor->picture.Get(); p && !p->activeInHierarchy()) {
      picture.state = MonitorState::Static;
      return picture;
    }
    if (GameObject* c = monitor->cameras.Get(); c && !c->activeInHierarchy()) {
      picture.state = MonitorState::CamerasDown;
      return picture;
    }
  }
  for (present::FeedMark* feed : scene.FindComponents<present::FeedMark>()) {
    if (!Visible(&feed->gameObject())) continue;
    picture.feed = feed;
    picture.place = feed->place;
    // Only a disabled Image means no signal. A feed object without an Image counts as a working
    // feed.
    const engine::Image* image = feed->gameObject().GetComponent<engine::Image>();
    picture.state = image && !image->enabled() ? MonitorState::NoSignal : MonitorState::Feed;
    return picture;
  }
  // No feed shows: with a monitor that is the picture dropping out, without one there is nothing.
  picture.state = monitor ? MonitorState::Static : MonitorState::None;
  return picture;
}

// Rebuilds the lists in one walk over the scene. The camera and feed pointers refer to scene
// components and are not owned, so they must not be used after those components are gone.
void GatherVisuals(engine::Scene& scene, SceneVisuals& into, double seconds) {
  // The null camera also marks that none has been found yet in this walk. The eye values are not
  // reset, so they belong to this frame only when camera is set.
  into.camera = nullptr;
  into.shapes.clear();
  into.lights.clear();
  scene.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // The shake is computed once per object, so its shapes, its figure and a camera on it move
    // together.
    const engine::Vec3 shake = JitterOf(object, seconds);
    object.ForEachComponent([&](engine::Component& c) {
      if (!c.enabled()) return;
      if (auto* shape = dynamic_cast<engine::MeshShape*>(&c)) {
        AddShape(object, *shape, shake, into);
      } else if (auto* figure = dynamic_cast<present::FigureMark*>(&c)) {
        // Only figures with place 0 become shapes; those with another place are left out of the
        // list.
        if (figure->place == 0) AddFigure(object, *figure, shake, into);
      } else if (auto* light = dynamic_cast<engine::PointLight*>(&c)) {
        // Lights take the position without the shake, so a jittering object does not move its
        // light.
        into.lights.push_back({object.transform().position(), LightColor(object, *light), light->range});
      } else if (auto* camera = dynamic_cast<engine::ViewCamera*>(&c); camera && !into.camera) {
        // The first enabled camera in walk order wins, and later ones are ignored.
        into.camera = camera;
        into.eye = object.transform().position() + shake;
        into.eyeRotation = object.transform().rotation();
      }
    });
  });
  into.monitor = ReadMonitor(scene);
}

}  // namespace desktop
