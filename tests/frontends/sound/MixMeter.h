// Measures of a stereo mix for the tests: levels of a stretch of it per ear, in the band a phone's
// speaker plays, its loudest moment and its clipped samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "frontends/sound/SoundOut.h"

namespace sound_test {

class MixMeter {
 public:
  static constexpr int kRate = sound::SoundOut::kSampleRate;

  struct Ears {
    double left = 0, right = 0;
    double Both() const { return std::sqrt((left * left + right * right) / 2); }
  };

  explicit MixMeter(std::vector<float> samples) : samples_(std::move(samples)) {}

  static std::vector<float> Difference(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> d(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = a[i] - b[i];
    return d;
  }

  // The root mean square of each ear from `from` to `to` seconds.
  Ears Rms(double from, double to) const {
    Ears sum;
    const auto [begin, end] = Frames(from, to);
    for (std::size_t f = begin; f < end; ++f) {
      sum.left += samples_[2 * f] * samples_[2 * f];
      sum.right += samples_[2 * f + 1] * samples_[2 * f + 1];
    }
    const double n = std::max<double>(1, static_cast<double>(end - begin));
    return {std::sqrt(sum.left / n), std::sqrt(sum.right / n)};
  }

  // The same, of both ears together, in dB of full scale.
  double LevelDb(double from, double to) const { return Db(Rms(from, to).Both()); }

  // The level from `from` to `to` seconds between 300 Hz and 4 kHz (a phone's speaker), in dB: a band
  // pass of two high-pass and two low-pass sections over both ears' sum.
  double BandLevelDb(double from, double to) const {
    const auto [begin, end] = Frames(from, to);
    Section hp1(Section::High, 300), hp2(Section::High, 300), lp1(Section::Low, 4000), lp2(Section::Low, 4000);
    double sum = 0;
    // A little run-in before the stretch, so the filters have settled.
    const std::size_t runIn = std::min<std::size_t>(begin, kRate / 20);
    for (std::size_t f = begin - runIn; f < end; ++f) {
      const double v = lp2(lp1(hp2(hp1(0.5 * (samples_[2 * f] + samples_[2 * f + 1])))));
      if (f >= begin) sum += v * v;
    }
    return Db(std::sqrt(sum / std::max<double>(1, static_cast<double>(end - begin))));
  }

  // The start of the loudest stretch of `window` seconds.
  double LoudestAt(double window) const {
    const std::size_t frames = samples_.size() / 2, w = static_cast<std::size_t>(window * kRate);
    double best = -1, bestAt = 0, sum = 0;
    for (std::size_t f = 0; f < frames; ++f) {
      sum += samples_[2 * f] * samples_[2 * f] + samples_[2 * f + 1] * samples_[2 * f + 1];
      if (f >= w) sum -= samples_[2 * (f - w)] * samples_[2 * (f - w)] + samples_[2 * (f - w) + 1] * samples_[2 * (f - w) + 1];
      if (f + 1 >= w && sum > best) {
        best = sum;
        bestAt = static_cast<double>(f + 1 - w) / kRate;
      }
    }
    return bestAt;
  }

  // Samples a 16-bit file could not hold.
  std::size_t Clipped() const {
    return static_cast<std::size_t>(
        std::count_if(samples_.begin(), samples_.end(), [](float s) { return std::fabs(s) > 32767.0f / 32768.0f; }));
  }

  static double Db(double rms) { return 20.0 * std::log10(std::max(rms, 1e-9)); }

 private:
  struct Section {
    enum Kind { High, Low };
    Section(Kind kind, double hz) {
      const double w = 2.0 * 3.141592653589793 * hz / kRate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
      const double a0 = 1 + alpha;
      b0 = b2 = (kind == Low ? (1 - c) / 2 : (1 + c) / 2) / a0;
      b1 = (kind == Low ? 1 - c : -(1 + c)) / a0;
      a1 = -2 * c / a0;
      a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      return y;
    }
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };

  std::pair<std::size_t, std::size_t> Frames(double from, double to) const {
    const std::size_t frames = samples_.size() / 2;
    const auto at = [&](double s) { return std::min(frames, static_cast<std::size_t>(std::max(0.0, s) * kRate)); };
    return {at(from), at(to)};
  }

  std::vector<float> samples_;
};

}  // namespace sound_test
