// xoshiro256** seeded by splitmix64, with unbiased integer draws and inclusive real draws.
#include "engine/services/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  drawn_ = 0;
  std::uint64_t x = seed;
  for (auto& word : state_) word = SplitMix64(x);
}

std::uint64_t Random::NextU64() {
  ++drawn_;
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

void Random::Skip(std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i) NextU64();
}

// Rejection sampling: draws that fall in the incomplete last block of the 64-bit range are redrawn,
// so every value below bound is equally likely.
std::uint64_t Random::Below(std::uint64_t bound) {
  if (bound <= 1) return 0;
  const std::uint64_t limit = -bound % bound;  // 2^64 mod bound
  for (;;) {
    const std::uint64_t r = NextU64();
    if (r >= limit) return r % bound;
  }
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(Below(span)));
}

// 2^24 + 1 equally likely steps from 0 to 1 inclusive: every float step a 24-bit mantissa can hold.
float Random::Value() {
  constexpr std::uint64_t kSteps = (1ull << 24) + 1;
  return static_cast<float>(static_cast<double>(Below(kSteps)) / static_cast<double>(1ull << 24));
}

float Random::Range(float a, float b) {
  if (!(b > a)) return a;
  const float v = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * Value());
  return v > b ? b : v;
}

}  // namespace engine
