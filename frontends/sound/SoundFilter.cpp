// Second-order sections (the audio cookbook's low-, high- and band-pass) chained per treatment.
#include "frontends/sound/SoundFilter.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr double kPi = 3.141592653589793;

class Biquad {
 public:
  enum class Kind { LowPass, HighPass };

  Biquad(Kind kind, double hz, double q, int sampleRate) {
    const double w = 2.0 * kPi * std::min(hz, sampleRate * 0.45) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    if (kind == Kind::LowPass) {
      b0_ = b2_ = (1.0 - c) / 2.0 / a0;
      b1_ = (1.0 - c) / a0;
    } else {
      b0_ = b2_ = (1.0 + c) / 2.0 / a0;
      b1_ = -(1.0 + c) / a0;
    }
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

void Treat(std::vector<std::int16_t>& samples, int sampleRate, Treatment treatment) {
  if (treatment == Treatment::Dry) return;
  using K = Biquad::Kind;
  // Through a wall: what passes is mostly below 1.6 kHz, with the boom under 120 Hz thinned out too,
  // since a wall shakes less at the lowest notes than a floor does.
  // Through the speaker: 350 Hz to 5 kHz, and a soft clip where a cone would rattle.
  const bool wall = treatment == Treatment::Wall;
  Biquad low(K::LowPass, wall ? 1600.0 : 5000.0, 0.707, sampleRate);
  Biquad low2(K::LowPass, wall ? 2400.0 : 6500.0, 0.707, sampleRate);
  Biquad high(K::HighPass, wall ? 120.0 : 350.0, 0.707, sampleRate);
  Biquad high2(K::HighPass, wall ? 90.0 : 280.0, 0.707, sampleRate);
  // The speaker's narrower band loses energy; it is made up so the player still hears it as loud.
  const double makeUp = wall ? 1.0 : 1.4;
  for (std::int16_t& s : samples) {
    double v = high2(high(low2(low(s / 32768.0)))) * makeUp;
    if (!wall) v = std::tanh(v * 1.2) / 1.2;
    s = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32767.0);
  }
}

}  // namespace sound
