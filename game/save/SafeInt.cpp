// An integer kept masked in memory with a mask drawn when it is made, so memory scanners miss it.
#include "game/save/SafeInt.h"

#include "engine/core/World.h"
#include "engine/services/Random.h"

namespace {

// The world's random source; a value made outside any world (a tool) draws from one of its own.
std::int32_t DrawMask() {
  constexpr int kLow = -536870912, kHigh = 536870911;
  if (engine::World* world = engine::World::CurrentOrNull()) return world->random().Range(kLow, kHigh);
  thread_local engine::Random fallback(0x5AFE1A7);
  return fallback.Range(kLow, kHigh);
}

}  // namespace

SafeInt::SafeInt(std::int32_t v) {
  const std::int32_t mask = DrawMask();
  value = v ^ mask;
  salt = mask;
}

std::int32_t SafeInt::GetHashCode() const {
  const auto mixed = static_cast<std::uint32_t>(value) * 397u ^ static_cast<std::uint32_t>(salt);
  return static_cast<std::int32_t>(mixed);
}
