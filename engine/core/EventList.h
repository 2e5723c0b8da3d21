// The callback list that scene data binds to a script's named moment (onClick, OnStart, ...).
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Multicast.h"

namespace engine {

// Listeners run in the order added, over the list as it was when the invocation began. A listener bound
// to an object is skipped once that object is destroyed.
template <class... Args>
class EventList {
 public:
  void AddListener(std::function<void(Args...)> listener) {
    list_.Add(Callback<Args...>::Shared(std::move(listener)));
  }
  // Bound to a target: skipped once the target is destroyed.
  template <class T, class M>
  void AddListener(T* target, void (M::*method)(Args...)) {
    list_.Add(Callback<Args...>::Bind(target, method));
  }
  void AddListener(const Object& target, std::function<void(Args...)> listener) {
    list_.Add(Callback<Args...>::Weak(&target, std::move(listener)));
  }
  void RemoveAllListeners() { list_.Clear(); }

  void Invoke(Args... args) const { list_.Invoke(args...); }
  bool Empty() const { return list_.Empty(); }
  std::size_t Size() const { return list_.Size(); }

 private:
  Multicast<Args...> list_;
};

}  // namespace engine
