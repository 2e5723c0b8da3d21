// A scene's objects: making them, activating and unloading the whole scene, freeing destroyed objects.
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  Changed();
}

Scene::~Scene() {
  while (!objects_.empty()) FreeObject(*objects_.front());
}

GameObject& Scene::CreateObject(std::string objectName) {
  return MakeObject(nullptr, std::move(objectName));
}

GameObject& Scene::MakeObject(GameObject* parent, std::string objectName) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, parent, std::move(objectName))));
  GameObject& object = *objects_.back();
  if (parent) parent->children_.push_back(&object);
  Changed();
  return object;
}

GameObject* Scene::Find(std::string_view objectName) const {
  for (const auto& object : objects_)
    if (object->name == objectName && !object->IsDestroyQueued()) return object.get();
  return nullptr;
}

void Scene::Activate() {
  if (loaded_) return;
  World::Dispatch dispatch(*world_);
  loaded_ = true;
  // Objects made during these calls come to life as they are made; the loop then finds them awake.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (object.activeInHierarchy_ && object.IsAlive()) object.WakeComponents();
  }
  world_->FlushStarts();
}

void Scene::Unload() {
  World::Dispatch dispatch(*world_);
  if (loaded_) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject& object = *objects_[i];
      if (!object.activeInHierarchy_) continue;
      for (std::size_t k = 0; k < object.components_.size(); ++k) {
        Component& c = *object.components_[k];
        if (c.enableCalled_) c.RunDisable();
      }
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject& object = *objects_[i];
      for (std::size_t k = 0; k < object.components_.size(); ++k) {
        Component& c = *object.components_[k];
        if (c.awoken_) c.RunDestroy();
      }
    }
  }
  loaded_ = false;
  while (!objects_.empty()) FreeObject(*objects_.back());
}

void Scene::FreeObject(GameObject& object) {
  while (!object.children_.empty()) FreeObject(*object.children_.back());
  for (std::size_t k = 0; k < object.components_.size(); ++k) object.components_[k]->Teardown();
  object.components_.clear();
  object.MarkDestroyed();
  if (object.parent_) object.parent_->RemoveChild(object);
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
  Changed();
}

void Scene::Changed() {
  // The world's object ids are never given twice, so no other scene can reach the same value.
  revision_ = world_->NextObjectId();
}

}  // namespace engine
