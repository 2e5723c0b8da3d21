// One mixer for the noise that must come out the same for the same inputs (a shake's step, a glitch's
// band): two words in, one well-spread 64-bit word out.
#pragma once

#include <cstdint>

namespace engine {

// Each word spread by its own odd constant, then the splitmix finish.
constexpr std::uint64_t MixHash(std::uint64_t a, std::uint64_t b) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xBF58476D1CE4E5B9ull;
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return h;
}

}  // namespace engine
