// Callback lists: a Callback names its target and its lifetime; a Multicast runs them in the order added.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

// One callable with an explicit target:
//  - Bind(target, &T::Method): weak; skipped once the target object is destroyed; equal to every other
//    Bind of the same target and method.
//  - Weak(target, fn): weak as Bind, for a lambda; equal only to copies of itself.
//  - Shared(fn): no target; equal only to copies of itself. Make it once (a function-local static in
//    per-world state) and add that same callback wherever "the same callback" is added again.
//  - Strong(keepAlive, fn): keeps keepAlive alive as long as the callback exists; equal only to copies.
// An empty Callback does nothing when called.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T, class M>
  requires std::is_base_of_v<M, T> && std::is_base_of_v<Object, M>
  static Callback Bind(T* target, void (M::*method)(Args...)) {
    if (!target || !method) return {};
    return Callback{std::make_shared<Bound<M>>(static_cast<M*>(target), method)};
  }
  static Callback Weak(const Object* target, std::function<void(Args...)> fn) {
    if (!target || !fn) return {};
    return Callback{std::make_shared<WeakFn>(target->Life(), std::move(fn))};
  }
  static Callback Shared(std::function<void(Args...)> fn) {
    if (!fn) return {};
    return Callback{std::make_shared<Plain>(std::move(fn), nullptr)};
  }
  static Callback Strong(std::shared_ptr<void> keepAlive, std::function<void(Args...)> fn) {
    if (!fn) return {};
    return Callback{std::make_shared<Plain>(std::move(fn), std::move(keepAlive))};
  }

  bool Empty() const { return !impl_; }
  explicit operator bool() const { return impl_ != nullptr; }
  // False when empty or when a weak target is gone.
  bool IsAlive() const { return impl_ && impl_->Alive(); }
  void operator()(Args... args) const {
    if (impl_ && impl_->Alive()) impl_->Call(args...);
  }
  bool operator==(const Callback& other) const {
    if (impl_ == other.impl_) return true;
    return impl_ && other.impl_ && impl_->Equals(*other.impl_);
  }

 private:
  struct Impl {
    virtual ~Impl() = default;
    virtual bool Alive() const { return true; }
    virtual void Call(Args... args) const = 0;
    // Identity unless a kind says otherwise (copies share the same Impl).
    virtual bool Equals(const Impl& other) const { return this == &other; }
  };
  template <class M>
  struct Bound final : Impl {
    Bound(M* t, void (M::*m)(Args...)) : life(t->Life()), target(t), method(m) {}
    bool Alive() const override { return life->object != nullptr; }
    void Call(Args... args) const override { (target->*method)(args...); }
    bool Equals(const Impl& other) const override {
      auto* o = dynamic_cast<const Bound*>(&other);
      return o && o->life == life && o->method == method;
    }
    std::shared_ptr<ObjectLife> life;
    M* target;
    void (M::*method)(Args...);
  };
  struct WeakFn final : Impl {
    WeakFn(std::shared_ptr<ObjectLife> l, std::function<void(Args...)> f)
        : life(std::move(l)), fn(std::move(f)) {}
    bool Alive() const override { return life->object != nullptr; }
    void Call(Args... args) const override { fn(args...); }
    std::shared_ptr<ObjectLife> life;
    std::function<void(Args...)> fn;
  };
  struct Plain final : Impl {
    Plain(std::function<void(Args...)> f, std::shared_ptr<void> k) : fn(std::move(f)), keep(std::move(k)) {}
    void Call(Args... args) const override { fn(args...); }
    std::function<void(Args...)> fn;
    std::shared_ptr<void> keep;
  };

  explicit Callback(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

// A list of callbacks that others add to and one owner invokes. Adding or removing makes a new list, so an
// invocation in progress runs over the callbacks present when it began. Entries whose weak target has
// been destroyed are skipped, and dropped the next time the list changes.
template <class... Args>
class Multicast {
 public:
  using CallbackType = Callback<Args...>;

  // Appends; an empty callback is not added.
  void Add(CallbackType callback) {
    if (callback.Empty()) return;
    auto next = LiveCopy();
    next->push_back(std::move(callback));
    list_ = std::move(next);
  }
  // Takes out the last entry equal to `callback`; false if there was none.
  bool Remove(const CallbackType& callback) {
    if (!list_) return false;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == callback) {
        auto next = std::make_shared<std::vector<CallbackType>>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = Pruned(std::move(next));
        return true;
      }
    }
    return false;
  }
  // Whether an entry equal to `callback` is listed (a weak one whose target is gone counts too).
  bool Contains(const CallbackType& callback) const {
    if (!list_ || callback.Empty()) return false;
    for (const CallbackType& c : *list_)
      if (c == callback) return true;
    return false;
  }
  Multicast& operator+=(CallbackType callback) {
    Add(std::move(callback));
    return *this;
  }
  Multicast& operator-=(const CallbackType& callback) {
    Remove(callback);
    return *this;
  }

  void Invoke(Args... args) const {
    const auto snapshot = list_;  // later changes make new lists and leave this one alone
    if (!snapshot) return;
    for (const CallbackType& callback : *snapshot) callback(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { list_.reset(); }
  // Counts entries whose weak target is gone until the list next changes.
  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Size() const { return list_ ? list_->size() : 0; }
  // Live entries only.
  std::size_t LiveCount() const {
    std::size_t n = 0;
    if (list_)
      for (const auto& c : *list_) n += c.IsAlive() ? 1 : 0;
    return n;
  }

 private:
  using List = std::vector<CallbackType>;
  std::shared_ptr<List> LiveCopy() const {
    auto next = std::make_shared<List>();
    if (list_) {
      next->reserve(list_->size() + 1);
      for (const auto& c : *list_)
        if (c.IsAlive()) next->push_back(c);
    }
    return next;
  }
  static std::shared_ptr<const List> Pruned(std::shared_ptr<List> list) {
    std::erase_if(*list, [](const CallbackType& c) { return !c.IsAlive(); });
    if (list->empty()) return nullptr;
    return list;
  }
  std::shared_ptr<const List> list_;
};

}  // namespace engine
