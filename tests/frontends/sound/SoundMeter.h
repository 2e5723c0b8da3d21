// Measures of a synthesized sound for the tests: its level in decibels of full scale, and the share of
// its energy in a band of frequencies (from its spectrum).
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <utility>
#include <vector>

namespace sound_test {

// The root mean square against the 16-bit full scale, in dB (0 dB: a square wave at full scale).
inline double LevelDb(const std::vector<std::int16_t>& samples) {
  double energy = 0;
  for (std::int16_t s : samples) energy += static_cast<double>(s) * s;
  const double rms = std::sqrt(energy / static_cast<double>(samples.size())) / 32768.0;
  return 20.0 * std::log10(std::max(rms, 1e-9));
}

// The share of the energy between `fromHz` and `toHz`.
inline double ShareBetween(const std::vector<std::int16_t>& samples, int sampleRate, double fromHz,
                           double toHz) {
  std::size_t n = 1;
  while (n < samples.size()) n <<= 1;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < samples.size(); ++i) a[i] = samples[i];
  // An in-place radix-2 transform.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * 3.141592653589793 / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  double total = 0, band = 0;
  for (std::size_t i = 1; i < n / 2; ++i) {
    const double hz = static_cast<double>(i) * sampleRate / static_cast<double>(n);
    const double power = std::norm(a[i]);
    total += power;
    if (hz >= fromHz && hz < toHz) band += power;
  }
  return total > 0 ? band / total : 0.0;
}

// Two sounds playing together, the shorter one looping.
inline std::vector<std::int16_t> Mix(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
  const std::vector<std::int16_t>& longer = a.size() >= b.size() ? a : b;
  const std::vector<std::int16_t>& shorter = a.size() >= b.size() ? b : a;
  std::vector<std::int16_t> out(longer.size());
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::int16_t>(longer[i] + shorter[i % shorter.size()]);
  return out;
}

}  // namespace sound_test
