// A set of enemy kinds, by their enum: which figures a frame draws from their models rather than boxes.
#pragma once

#include <bitset>

#include "scenes/present/EnemyKind.h"

namespace render {

using KindSet = std::bitset<present::kEnemyKindCount>;

inline bool Holds(const KindSet& set, present::EnemyKind kind) {
  return set.test(static_cast<std::size_t>(kind));
}

}  // namespace render
