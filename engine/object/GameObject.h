// A scene object: an active flag, a transform, child objects and the components that give it behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Deactivating gives OnDisable to the enabled components of this object and of its children that were
  // active, and ends their routines; activating gives them OnEnable (Awake first, if they never had it).
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Makes a component. On an object that is active in a loaded scene it gets Awake and OnEnable at once
  // and Start before its first frame; otherwise when the object is first activated or the scene loads.
  // Lifecycle overrides must be public: Update and FixedUpdate are only called on components whose class
  // overrides them, which is found out here.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren() const;
  std::size_t ComponentCount() const { return components_.size(); }
  template <class F>
  void ForEachComponent(F&& f) const {
    for (const auto& c : components_) f(*c);
  }

  // A child follows this object's activation and transform.
  GameObject& CreateChild(std::string childName);
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // A direct child by name, or null.
  GameObject* FindChild(std::string_view childName) const;

  Scene& scene() const { return *scene_; }

 private:
  friend class Scene;
  friend class Component;
  friend class World;

  GameObject(Scene& scene, GameObject* parent, std::string objectName);

  void AttachComponent(std::unique_ptr<Component> component, bool updates, bool fixedUpdates);
  // Brings activeInHierarchy up to date for this object and its children, with the lifecycle calls.
  void Propagate();
  // Awake/OnEnable/queued Start of this object's components when it becomes active in a loaded scene.
  void WakeComponents();
  // OnDisable and the end of routines when it stops being active.
  void SleepComponents();
  // Pre-order over this object and its children.
  template <class F>
  void ForSubtree(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForSubtree(f);
  }
  void RemoveComponent(Component& component);
  void RemoveChild(GameObject& child);
  bool InLoadedScene() const;

  Scene* scene_;
  GameObject* parent_;
  Transform transform_;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent makes Components");
  constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  constexpr bool fixedUpdates = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& result = *component;
  AttachComponent(std::move(component), updates, fixedUpdates);
  return result;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyQueued()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyQueued()) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (T* own = GetComponent<T>()) return own;
  for (const GameObject* child : children_) {
    if (T* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
