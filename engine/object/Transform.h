// Where a game object is: local position, rotation and scale, and their world values through its parents.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Relative to the parent (the world for a root object).
  Vec3 localPosition{};
  Quaternion localRotation{};
  Vec3 localScale{1, 1, 1};

  void SetLocalPosition(Vec3 p) { localPosition = p; }
  void SetLocalRotation(Quaternion q) { localRotation = q; }
  void SetLocalScale(Vec3 s) { localScale = s; }
  Vec3 localEulerAngles() const { return localRotation.ToEuler(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quaternion::FromEuler(degrees); }

  // World values, through the chain of parents.
  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  Quaternion rotation() const;
  void SetRotation(Quaternion worldRotation);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
  // The world scale, ignoring any skew that rotated parents with uneven scales would give.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }

  // A point from this transform's local space into the world, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // The parent's transform, or null for a root object.
  Transform* parent() const;
  GameObject& gameObject() const { return *owner_; }

 private:
  GameObject* owner_;
};

}  // namespace engine
