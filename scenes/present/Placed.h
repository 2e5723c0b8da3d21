// Where a transform stands in the world, composed through its parents in one pass from the root.
#pragma once

#include <array>

#include "engine/object/GameObject.h"
#include "scenes/present/Frame.h"

namespace present {

// The same values as Transform::position(), rotation() and lossyScale(), without composing the parent
// chain three times over (a frame places every shape of the office).
inline Placement PlacementOf(const engine::Transform& transform) {
  constexpr std::size_t kDeepest = 16;
  std::array<const engine::Transform*, kDeepest> chain{};
  std::size_t depth = 0;
  for (const engine::GameObject* o = &transform.gameObject(); o && depth < kDeepest; o = o->parent())
    chain[depth++] = &o->transform();
  Placement p{{}, engine::Quaternion::Identity(), engine::Vec3::One()};
  for (std::size_t i = depth; i-- > 0;) {
    const engine::Transform& t = *chain[i];
    p.position = p.position + p.rotation * engine::Vec3::Scale(p.scale, t.localPosition);
    p.rotation = p.rotation * t.localRotation;
    p.scale = engine::Vec3::Scale(p.scale, t.localScale);
  }
  return p;
}

}  // namespace present
