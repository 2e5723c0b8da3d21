// The engine's one time type: signed whole nanoseconds, with the conversions from script seconds.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

using Duration = std::chrono::duration<std::int64_t, std::nano>;

// Script fields hold float seconds; they are turned into a Duration once, when something is scheduled.
// Rounds to the nearest nanosecond; values beyond the range (or NaN) saturate instead of overflowing.
inline Duration Seconds(double s) {
  constexpr double kLimit = 9.2e18;  // just under the largest int64 nanosecond count
  if (std::isnan(s)) return Duration{0};
  const double ns = std::round(s * 1e9);
  if (ns >= kLimit) return Duration{static_cast<std::int64_t>(kLimit)};
  if (ns <= -kLimit) return Duration{-static_cast<std::int64_t>(kLimit)};
  return Duration{static_cast<std::int64_t>(ns)};
}

inline double ToSeconds(Duration d) {
  return static_cast<double>(d.count()) / 1e9;
}

constexpr Duration Milliseconds(std::int64_t ms) {
  return Duration{ms * 1'000'000};
}

}  // namespace engine
