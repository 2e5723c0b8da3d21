// The hub of callbacks that put the game's per-night static state back when a night is left or reloaded.
#pragma once

#include "engine/core/Multicast.h"

// Used only through its static members. The list is only ever added to: a class adds the same shared
// callback again at every registration, and callbacks bound to objects of unloaded scenes stay in it
// (they are weak, so once their object is gone they are skipped).
class StaticReset {
 public:
  using ResetDel = engine::Multicast<>;

  StaticReset() = delete;

  static ResetDel& OnReset();
  // Runs every registered callback once, in the order added. Running it twice is the same as once.
  static void Reset();
};
