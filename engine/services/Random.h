// The world's seeded random source: xoshiro256** seeded through splitmix64, with its own range draws.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Every draw depends only on the seed and the order of draws, never on the machine or standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t NextU64();
  // A whole number in [a, b); a when b <= a.
  int Range(int a, int b);
  // A real in [a, b], both ends included; a when b <= a (or either is NaN).
  float Range(float a, float b);
  // A real in [0, 1].
  float Value();

 private:
  std::uint64_t Below(std::uint64_t bound);
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace engine
