// Finds the tappable object under a point of the office view: the nearest box collider on the ray.
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "frontends/desktop/SceneVisuals.h"

namespace desktop {

// `x`, `y` in canvas units (1280 x 720). Null when the ray hits no collider of an active object.
engine::GameObject* PickObject(engine::Scene& scene, const SceneVisuals& visuals, float x, float y);

// The distance along a ray (origin, unit direction) to a box given in its own frame, or < 0 if missed.
float RayBoxDistance(engine::Vec3 origin, engine::Vec3 direction, engine::Vec3 boxCenter,
                     engine::Vec3 boxHalf);

}  // namespace desktop
