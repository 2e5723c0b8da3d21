// The hub of callbacks that put the game's per-night static state back when a night is left or reloaded.
#pragma once

#include "engine/core/Multicast.h"

// Used only through its static members. Each callback stands in the list once: a class's shared
// callback is added at its first registration and found there at every later one, and a callback bound
// to an object is added once for that object. Callbacks bound to objects of unloaded scenes are weak:
// skipped once their object is gone, and dropped when the list next changes. So the list stays as long
// as one night's registrations however many nights are played, and a reset clears the same state as
// when every registration added its callback once more.
class StaticReset {
 public:
  using ResetDel = engine::Multicast<>;

  StaticReset() = delete;

  static ResetDel& OnReset();
  // Adds the callback unless the list holds it already.
  static void Register(const engine::Callback<>& callback);
  // Runs every registered callback once, in the order added. Running it twice is the same as once.
  static void Reset();
};
