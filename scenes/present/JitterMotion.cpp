// Jitter as hashed noise of the time step.
#include "scenes/present/JitterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Hash.h"

namespace present {

engine::Vec3 JitterOffset(float amplitude, float frequency, double seconds, std::uint64_t salt) {
  // At frequency 10, second 0.37 falls in step 3; a frequency of zero counts as 0.1, one step in
  // ten seconds.
  const double step = std::floor(seconds * std::max(0.1f, frequency));
  auto noise = [&](std::uint64_t k) {
    const std::uint64_t h = engine::MixHash(static_cast<std::uint64_t>(step) + 1, salt + k);
    // Remainders 0 to 2000 map to -1 to 1: 1500 gives 0.5.
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
  };
  return {noise(1) * amplitude, noise(2) * amplitude, 0.0f};
}

}  // namespace present
