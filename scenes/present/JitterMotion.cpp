// Jitter as hashed noise of the time step.
#include "scenes/present/JitterMotion.h"

#include <algorithm>
#include <cmath>

namespace present {

engine::Vec3 JitterOffset(float amplitude, float frequency, double seconds, std::uint64_t salt) {
  // Time is cut into whole steps, so the offset holds within one: frequency 10 at 0.57 seconds is
  // step 5.
  const double step = std::floor(seconds * std::max(0.1f, frequency));
  auto noise = [&](std::uint64_t k) {
    std::uint64_t h =
        (static_cast<std::uint64_t>(step) + 1) * 0x9E3779B97F4A7C15ull ^ (salt + k) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    // The remainder 0 to 2000 maps to -1 to 1, so neither axis exceeds the amplitude.
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
  };
  return {noise(1) * amplitude, noise(2) * amplitude, 0.0f};
}

}  // namespace present
