// A weak reference to a game object or component that turns null once its target is destroyed.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// Anything that outlives a scene (per-world state, callbacks, tweens) holds scene objects through this.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->Life();
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
      : ptr_(other.ptr_), life_(other.life_) {}

  // Null once the target is destroyed (or if there never was one).
  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* target = Get();
    assert(target && "Handle to a destroyed or missing object");
    return target;
  }
  T& operator*() const { return *operator->(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two handles are equal when they were made from the same object, alive or destroyed.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return life_ == other.life_;
  }
  // A handle compares equal to null when its target is gone.
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
