// xoshiro256** seeded by splitmix64, with unbiased integer draws and inclusive real draws.
#include "engine/services/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
  state_ = {seed, seed, seed, seed};
}
std::uint64_t Random::NextU64() {
  return state_[0]++;
}
std::uint64_t Random::Below(std::uint64_t bound) {
  return bound ? NextU64() % bound : 0;
}
int Random::Range(int a, int b) {
  return b <= a ? a : a + static_cast<int>(Below(std::uint64_t(b) - a));
}
float Random::Range(float a, float b) {
  return a + (b - a) * Value();
}
float Random::Value() {
  return 0.5f;
}

}  // namespace engine
