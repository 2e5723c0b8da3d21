// Scene objects: activation through the hierarchy, component attachment and children.
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/Scene.h"

namespace engine {

// Carries activation down the object tree and turns each change into component callbacks.
// SetActive changes the object's own flag, and Propagate combines it with the parent's state,
// wakes or puts to sleep this object's components, then moves on to the children. Callbacks may
// change activation again midway, so the loops keep reading activeInHierarchy_.
GameObject::GameObject(Scene& scene, GameObject* parent, std::string objectName)
    : Object(&scene.world(), std::move(objectName)), scene_(&scene), parent_(parent), transform_(*this) {
  // A child made under an inactive parent starts inactive in the hierarchy, though its own flag is
  // true.
  activeInHierarchy_ = !parent || parent->activeInHierarchy_;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) return;
  World::Dispatch dispatch(world());
  activeSelf_ = active;
  Propagate();
}

void GameObject::Propagate() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing changes below either
  activeInHierarchy_ = now;
  if (InLoadedScene()) {
    if (now) {
      WakeComponents();
    } else {
      SleepComponents();
    }
  }
  // Children read this object's current flag, so a lifecycle call that flipped it again is respected.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Propagate();
}

void GameObject::WakeComponents() {
  // Index loops throughout: lifecycle calls may add components (or children) as they run.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // A callback that deactivated the object has already run the sleep pass, so waking the rest
    // would be wrong.
    if (!activeInHierarchy_) return;
    if (c.IsDestroyQueued()) continue;
    if (!c.awoken_) c.RunAwake();
    // Awake may have toggled the component and so already triggered OnEnable; enableCalled_
    // prevents a second one.
    if (activeInHierarchy_ && c.enabled_ && !c.enableCalled_) c.RunEnable();
    if (c.enabled_ && !c.started_) world().QueueStart(c);
  }
}

void GameObject::SleepComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // An OnDisable that reactivated the object ends this pass, or it would disable components just
    // woken.
    if (activeInHierarchy_) return;
    Component& c = *components_[i];
    if (c.enableCalled_) c.RunDisable();
  }
  if (activeInHierarchy_) return;
  // Disabled components lose their routines too, as disabling alone leaves those running.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->EndRoutines();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, bool updates, bool fixedUpdates) {
  Component& c = *component;
  c.Attach(*this);
  c.updates_ = updates;
  c.fixedUpdates_ = fixedUpdates;
  // Stored before Awake runs, so GetComponent can already find it there.
  components_.push_back(std::move(component));
  scene_->Changed();
  if (updates) world().RegisterUpdate(c);
  if (fixedUpdates) world().RegisterFixedUpdate(c);
  // Otherwise the callbacks wait for a later activation or the scene's loading.
  if (!InLoadedScene() || !activeInHierarchy_ || !IsAlive()) return;
  World::Dispatch dispatch(world());
  c.RunAwake();
  if (activeInHierarchy_ && c.enabled_ && !c.enableCalled_) c.RunEnable();
  if (c.enabled_ && !c.started_) world().QueueStart(c);
}

void GameObject::RemoveComponent(Component& component) {
  // Erasing the owning pointer frees the component, so the reference must not be used afterwards.
  std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  scene_->Changed();
}

void GameObject::RemoveChild(GameObject& child) {
  std::erase(children_, &child);
}

bool GameObject::InLoadedScene() const {
  return scene_->IsLoaded();
}

GameObject& GameObject::CreateChild(std::string childName) {
  return scene_->MakeObject(this, std::move(childName));
}

// Among children sharing a name, the earliest in the list wins.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

}  // namespace engine
