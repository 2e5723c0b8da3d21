// The shake of a Jitter: a new random offset every 1/frequency seconds, the same on every machine.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"

namespace present {

// Metres, in x and y (z stays 0); the same inputs give the same offset, so a frozen clock holds it still.
engine::Vec3 JitterOffset(float amplitude, float frequency, double seconds, std::uint64_t salt);

}  // namespace present
