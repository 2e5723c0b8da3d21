// The state machine of one tween: position, direction, delay, due event and the values it drives.
#pragma once

#include <cstdint>

namespace engine {

class Tweens;

class TweenState {
 public:
  TweenState(Tweens& library, std::uint64_t id) : library_(library), id_(id) {}
  std::uint64_t id() const { return id_; }

 private:
  Tweens& library_;
  std::uint64_t id_;
};

}  // namespace engine
