// The base of everything a scene holds (game objects and components): identity, name and lifetime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class World;
class Scheduler;

using ObjectId = std::uint64_t;

// Shared between an object and the handles and callbacks that refer to it: `object` turns null when the
// object is destroyed, so they can tell it is gone without touching freed memory.
struct ObjectLife {
  class Object* object = nullptr;
};

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // True until the object is destroyed; a destroy asked for but not yet carried out still counts as alive.
  bool IsAlive() const { return !destroyed_; }
  bool IsDestroyQueued() const { return destroyQueued_; }
  World& world() const { return *world_; }

  // The token handles and weak callbacks hold.
  const std::shared_ptr<ObjectLife>& Life() const;
  // How many objects with a token have been destroyed on this thread (a world lives on one thread):
  // while it stands still, every handle that was alive still is, and a list of them needs no check.
  static std::uint64_t LivesEnded();

  // Destroys a game object (with its children and components) or one component at the end of the current
  // event or frame (at once when called from outside the world's frame and lifecycle calls): OnDisable
  // (if it was enabled and active), OnDestroy, then its events, invocations, routines and tweens end and
  // handles to it turn null. Null and already destroyed objects are ignored.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }

  std::string name;

 protected:
  // A component gets its world when it is attached to a game object (world may be null until then).
  Object(World* world, std::string objectName);

 private:
  friend class World;
  friend class Scheduler;
  friend class GameObject;
  friend class Component;
  friend class Scene;

  // Ends the object's events and turns its handles null; called once, just before it is freed.
  void MarkDestroyed();

  World* world_;
  ObjectId id_;
  mutable std::shared_ptr<ObjectLife> life_;
  std::uint32_t firstEvent_ = UINT32_MAX;  // head of the scheduler's list of events this object owns
  bool destroyQueued_ = false;
  bool destroyed_ = false;
};

// Free form of Object::Destroy, for code outside a component.
inline void Destroy(Object* object) {
  Object::Destroy(object);
}
inline void Destroy(Object& object) {
  Object::Destroy(&object);
}

}  // namespace engine
