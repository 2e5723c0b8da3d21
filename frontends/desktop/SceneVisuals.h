// Collects what a frame shows from the active scene: the eye, shapes, figures, lights and the monitor.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/object/Scene.h"
#include "engine/render/MeshShape.h"

namespace engine {
class ViewCamera;
}  // namespace engine

namespace present {
class FeedMark;
}  // namespace present

namespace desktop {

struct ShapeInstance {
  engine::MeshShape::Kind kind = engine::MeshShape::Kind::Box;
  engine::Vec3 size{1, 1, 1};
  engine::Vec3 center{};
  engine::Vec3 position{};
  engine::Quaternion rotation{};
  engine::Vec3 scale{1, 1, 1};
  engine::Color color{};
  engine::Color emission{0, 0, 0, 0};
  bool unlit = false;
  bool showsMonitor = false;  // a quad that shows the monitor picture
};

struct LightInstance {
  engine::Vec3 position{};
  engine::Color color{};  // intensity included
  float range = 1;
};

// What the monitor shows this frame, in the order the screen decides it.
enum class MonitorState { None, Static, CamerasDown, NoSignal, Feed };

struct MonitorPicture {
  MonitorState state = MonitorState::None;
  int place = 0;
  const present::FeedMark* feed = nullptr;
};

struct SceneVisuals {
  const engine::ViewCamera* camera = nullptr;
  engine::Vec3 eye{};
  engine::Quaternion eyeRotation{};
  std::vector<ShapeInstance> shapes;
  std::vector<LightInstance> lights;
  MonitorPicture monitor;
};

// Walks the scene's active objects; `into` is reused between frames to keep its memory. `seconds` of
// real time drive the shake of objects with a Jitter.
void GatherVisuals(engine::Scene& scene, SceneVisuals& into, double seconds = 0);
MonitorPicture ReadMonitor(engine::Scene& scene);

}  // namespace desktop
