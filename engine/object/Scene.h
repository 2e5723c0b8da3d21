// A loaded scene: owns its game objects in creation order and finds objects and components in them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(World& world, std::string name);
  // Frees the objects without lifecycle calls; Unload gives them first.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return *world_; }
  // Loaded: built and activated; objects made in a loaded scene come to life at once.
  bool IsLoaded() const { return loaded_; }

  // A root object, active, at the origin.
  GameObject& CreateObject(std::string objectName);
  // The first object of that name, at any depth, in creation order; null if none.
  GameObject* Find(std::string_view objectName) const;
  // Every object (children included) in creation order. Destroys asked for inside are carried out after.
  template <class F>
  void ForEachObject(F&& f);
  template <class T>
  T* FindComponent() const;
  template <class T>
  std::vector<T*> FindComponents() const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Changes whenever an object or a component is made in this scene or freed from it, and no two
  // scenes of a world ever share a value: what a presenter found in the scene holds while it stands.
  std::uint64_t Revision() const { return revision_; }

  // Scene manager's steps: Awake, OnEnable and Start of everything; OnDisable and OnDestroy of everything.
  void Activate();
  void Unload();

 private:
  friend class GameObject;
  friend class World;

  GameObject& MakeObject(GameObject* parent, std::string objectName);
  // Frees a destroyed object (its children first); the lifecycle calls have been made.
  void FreeObject(GameObject& object);
  void Changed();

  World* world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t revision_ = 0;
  bool loaded_ = false;
};

template <class F>
void Scene::ForEachObject(F&& f) {
  World::Dispatch dispatch(*world_);
  for (std::size_t i = 0; i < objects_.size(); ++i) f(*objects_[i]);
}

template <class T>
T* Scene::FindComponent() const {
  for (const auto& object : objects_) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents() const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    for (T* c : object->GetComponents<T>()) found.push_back(c);
  }
  return found;
}

}  // namespace engine
