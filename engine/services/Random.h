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
  // Where the stream stands: the seed given last and the 64-bit numbers drawn since (every draw below
  // is made of them). A source seeded with the one and skipped by the other stands at the same place, so
  // a recording can say where a night's numbers began without drawing any itself.
  std::uint64_t SeedGiven() const { return seed_; }
  std::uint64_t Drawn() const { return drawn_; }
  // Draws `count` numbers and drops them.
  void Skip(std::uint64_t count);
  // A whole number in [a, b); a when b <= a.
  int Range(int a, int b);
  // A real in [a, b], both ends included; a when b <= a (or either is NaN).
  float Range(float a, float b);
  // A real in [0, 1].
  float Value();

 private:
  std::uint64_t Below(std::uint64_t bound);
  std::array<std::uint64_t, 4> state_{};
  std::uint64_t seed_ = 0;
  std::uint64_t drawn_ = 0;
};

}  // namespace engine
