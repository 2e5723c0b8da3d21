// The pieces the sound recipes are made of: a seeded noise, one-pole filters, table sines, saws,
// envelopes, notes and a soft limiter.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace sound {

inline constexpr double kTau = 6.283185307179586;

// A small deterministic noise source (xorshift), so the same clip sounds the same every run.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed | 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
  }

 private:
  std::uint64_t state_;
};

// One-pole filters: enough to turn noise into wind, rumble, breath or a hiss. A coefficient `a` passes
// about a * 3500 Hz at the game's 22050 Hz.
struct LowPass {
  double a = 0.1, y = 0, slow = 0;
  double operator()(double x) { return y += a * (x - y); }
  // The part of x between two corners: what passes `high` and not `low` (low < high).
  double Band(double x, double high, double low) {
    y += high * (x - y);
    slow += low * (y - slow);
    return y - slow;
  }
};

inline double Saw(double phase) {
  return 2.0 * (phase - std::floor(phase + 0.5));
}

inline double Env(double t, double attack, double release, double length) {
  if (t < attack) return t / attack;
  if (t > length - release) return std::max(0.0, (length - t) / release);
  return 1.0;
}

// A sine by table: the recipes call it for every sample of minutes of music, where std::sin of a
// growing argument costs more than the whole rest of a recipe.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) values_[static_cast<std::size_t>(i)] = std::sin(kTau * i / kSize);
  }
  // sin(2 pi cycles)
  double operator()(double cycles) const {
    // The fraction by truncation: std::floor is a library call on the baseline x86-64 target.
    double frac = cycles - static_cast<double>(static_cast<long long>(cycles));
    if (frac < 0) frac += 1.0;
    const double f = frac * kSize;
    const int i = static_cast<int>(f);
    const double a = values_[static_cast<std::size_t>(i)], b = values_[static_cast<std::size_t>(i + 1)];
    return a + (b - a) * (f - i);
  }

 private:
  std::array<double, kSize + 1> values_{};
};

inline const SineTable kSine;

inline double Cyc(double cycles) {
  return kSine(cycles);
}
inline double Rad(double radians) {
  return Cyc(radians / kTau);
}

// A damped ring at `hz` struck at t = 0: the body of a knock, a bark or a thud.
inline double Ring(double t, double hz, double decay) {
  return std::exp(-t * decay) * Cyc(hz * t);
}

// Pushes a loud sound towards full scale without clipping it: screams are loud by being dense.
inline double Drive(double x, double gain) {
  return std::tanh(x * gain);
}

inline double NoteHz(int semitonesFromA4) {
  static const auto table = [] {
    std::array<double, 129> notes{};
    for (int i = 0; i < 129; ++i) notes[static_cast<std::size_t>(i)] = 440.0 * std::pow(2.0, (i - 64) / 12.0);
    return notes;
  }();
  return table[static_cast<std::size_t>(std::clamp(semitonesFromA4 + 64, 0, 128))];
}

}  // namespace sound
