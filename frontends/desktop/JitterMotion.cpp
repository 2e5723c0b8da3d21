// Jitter as hashed noise of the time step: steady while the world is frozen, the same on every machine.
#include "frontends/desktop/JitterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/Jitter.h"

namespace desktop {

engine::Vec3 JitterOffset(float amplitude, float frequency, double seconds, std::uintptr_t salt) {
  const double step = std::floor(seconds * std::max(0.1f, frequency));
  auto noise = [&](std::uint64_t k) {
    std::uint64_t h =
        (static_cast<std::uint64_t>(step) + 1) * 0x9E3779B97F4A7C15ull ^ (salt + k) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
  };
  return {noise(1) * amplitude, noise(2) * amplitude, 0.0f};
}

engine::Vec3 JitterOf(const engine::GameObject& object, double seconds, bool parents) {
  engine::Vec3 sum{};
  for (const engine::GameObject* o = &object; o; o = parents ? o->parent() : nullptr) {
    const engine::Jitter* jitter = o->GetComponent<engine::Jitter>();
    if (jitter && jitter->enabled())
      sum += JitterOffset(jitter->amplitude, jitter->frequency, seconds, reinterpret_cast<std::uintptr_t>(o));
  }
  return sum;
}

}  // namespace desktop
