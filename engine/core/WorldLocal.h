// Process-wide state of the game kept per world, so every world (and every test) starts clean.
#pragma once

#include "engine/core/World.h"

namespace engine {

// The T of the current world: default-constructed on first use, destroyed with the world after its
// scenes are unloaded. Scripts keep their "static" slots, flags and lists in a struct reached through it.
template <class T>
T& WorldLocal() {
  return World::Current().Local<T>();
}

}  // namespace engine
