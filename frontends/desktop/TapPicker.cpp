// Ray casting against box colliders in each object's own frame (slab test), nearest hit first.
#include "frontends/desktop/TapPicker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "frontends/desktop/ViewProjector.h"

namespace desktop {

using engine::Vec3;

// Turns a canvas point into a world ray and finds what it strikes first. PickObject builds the ray
// from the current eye and camera, then moves it into each active collider's frame, where
// RayBoxDistance narrows an entry and exit distance one axis at a time. Turning the ray keeps its
// length, so distances from differently rotated objects compare directly. An eye inside a box
// gives 0, and a box behind the eye is a miss.
float RayBoxDistance(Vec3 origin, Vec3 direction, Vec3 c, Vec3 half) {
  float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
  const float o[3] = {origin.x - c.x, origin.y - c.y, origin.z - c.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces would divide by almost zero; it can hit only if it
    // already starts between them.
    if (std::fabs(d[axis]) < 1e-8f) {
      if (std::fabs(o[axis]) > h[axis]) return -1.0f;
      continue;
    }
    float t0 = (-h[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
    // A negative direction meets the far face first, so the two are put in order.
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return -1.0f;
  }
  return tMin;
}

engine::GameObject* PickObject(engine::Scene& scene, const SceneVisuals& visuals, float x, float y) {
  if (!visuals.camera) return nullptr;
  const engine::ViewCamera& camera = *visuals.camera;
  const ViewProjector view(visuals.eye, visuals.eyeRotation, camera.fieldOfView, engine::UiRect::kCanvasWidth,
                           engine::UiRect::kCanvasHeight, camera.nearClip, camera.farClip);
  const Vec3 rayDir = view.RayDirection({x, y});
  engine::GameObject* best = nullptr;
  // Starting at the far clip drops hits at or beyond it.
  float bestT = camera.farClip;
  for (engine::BoxCollider* collider : scene.FindComponents<engine::BoxCollider>()) {
    engine::GameObject& object = collider->gameObject();
    if (!collider->enabled() || !object.activeInHierarchy()) continue;
    Vec3 size = collider->size, center = collider->center;
    // A zero size means the collider has no box of its own: the mesh's size and centre replace
    // both values, or a unit cube at the origin.
    if (size == Vec3::Zero()) {
      const auto* shape = object.GetComponent<engine::MeshShape>();
      size = shape ? shape->size : Vec3::One();
      center = shape ? shape->center : Vec3::Zero();
    }
    // Into the collider's own frame, where the box is axis-aligned; scale kept out of the ray's length.
    const engine::Transform& t = object.transform();
    const engine::Quaternion inverse = t.rotation().Conjugate();
    const Vec3 scale = t.lossyScale();
    const Vec3 half = Vec3::Scale(size, scale) * 0.5f;
    const Vec3 localCenter = Vec3::Scale(center, scale);
    const Vec3 origin = inverse * (visuals.eye - t.position());
    const Vec3 dir = inverse * rayDir;
    // Mirrored scales give negative halves, which would turn the box inside out, hence the
    // absolute values. The extra 0.01 gives flat boxes some thickness.
    const float hit =
        RayBoxDistance(origin, dir, localCenter,
                       {std::fabs(half.x) + 0.01f, std::fabs(half.y) + 0.01f, std::fabs(half.z) + 0.01f});
    if (hit >= 0 && hit < bestT) {
      bestT = hit;
      best = &object;
    }
  }
  return best;
}

}  // namespace desktop
