// World position, rotation and scale of a transform, composed through its chain of parents.
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale first, then rotation, then translation; InverseTransformPoint undoes them in the
  // opposite order, so the two must change together.
  return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 s = lossyScale();
  const Vec3 r = rotation().Inverse() * (world - position());
  // An axis with zero world scale cannot be undone, so it gives 0 instead of a division by zero.
  return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0};
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  // Recurses through TransformPoint up to the root. With an unrotated root at x = 10 and scale 2,
  // a child at local x = 1 lands at 10 + 2 * 1 = 12.
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 worldPosition) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
  const Transform* p = parent();
  // Solves world = parent * local for local, hence the inverse on the left; normalizing keeps
  // rounding errors from building up in the stored rotation.
  localRotation = p ? (p->rotation().Inverse() * worldRotation).Normalized() : worldRotation;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

}  // namespace engine
