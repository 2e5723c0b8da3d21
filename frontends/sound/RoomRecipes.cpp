// The office's sounds: the generator's hum and the night's wind under everything, and the devices.
#include "frontends/sound/Recipes.h"

namespace sound {

double HumSample(double t, double, Noise& noise, LowPass& lp, int) {
  // The motor turns at 50 Hz, which headphones carry; its windings buzz at twice that, and the buzz's
  // overtones are what a phone plays.
  const double motor = 0.5 * Cyc(50.0 * t) + 0.25 * Cyc(100.0 * t + 0.05);
  const double saw = Saw(100.0 * t + 0.003 * Rad(t * 2.3));
  lp.a = 0.1;
  const double buzz = saw - lp(saw);
  const double whine = Cyc(760.0 * t) * (0.6 + 0.4 * Cyc(0.7 * t));
  return 0.1 * motor + 0.36 * buzz + 0.05 * whine + 0.01 * noise.Next();
}

double AmbienceSample(double t, double, Noise& noise, LowPass& lp, int variant) {
  // Wind round the building, gusting: a deep rush beneath, the whistle of it through the gaps above.
  const double gust = 0.55 + 0.45 * Cyc(t * 0.09 + 0.2 * Rad(t * 0.31));
  const double air = lp.Band(noise.Next(), 0.35, 0.09);
  const double rush = lp.slow;
  const double drone = 0.05 * Cyc((55.0 + variant % 5) * t) * Cyc(0.11 * t);
  return gust * (0.36 * air + 0.45 * rush) + drone;
}

double BarkSample(double t, double, Noise& noise, LowPass& lp, int) {
  const double period = 0.55;
  const double local = std::fmod(t, period);
  const int bark = static_cast<int>(t / period);
  if (local > 0.22) return 0.0;
  const double pitch = 420.0 - 900.0 * local + 30.0 * (bark % 3);
  const double env = std::exp(-local * 14.0) * std::min(1.0, local * 200.0);
  lp.a = 0.35;
  return env * (0.55 * Saw(pitch * t) + 0.45 * lp(noise.Next()));
}

double CallSample(double t, double, Noise&, LowPass&, int) {
  // Two-tone ring: two seconds of ringing every three.
  const double cycle = std::fmod(t, 3.0);
  if (cycle > 2.0) return 0.0;
  const double gate = std::fmod(cycle, 0.5) < 0.4 ? 1.0 : 0.0;
  return gate * 0.35 * (Cyc(440.0 * t) + Cyc(480.0 * t));
}

double DoorSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // A hinge that creaks as the door swings, and the thud of it meeting the frame.
  const double creakHz = 260.0 + 120.0 * Rad(t * 3.1) + 50.0 * Rad(t * 17.0);
  const double creak = Saw(creakHz * t) * (0.5 + 0.5 * Cyc(23.0 * t));
  const double thudT = t - length * 0.85;
  const double thud =
      thudT > 0 ? Ring(thudT, 95.0, 20.0) + 0.8 * std::exp(-thudT * 40.0) * lp.Band(noise.Next(), 0.4, 0.08)
                : 0.0;
  return 0.45 * creak * Env(t, 0.05, 0.3, length * 0.85) + 0.7 * thud;
}

double ClickSample(double t, double, Noise& noise, LowPass&, int) {
  return std::exp(-t * 180.0) * (0.8 * noise.Next() + 0.6 * Cyc(2200.0 * t));
}

double GlitchSample(double t, double, Noise& noise, LowPass&, int) {
  // Bit-crushed noise that stutters in 30 ms blocks.
  const int block = static_cast<int>(t / 0.03);
  const double crushed = std::round(noise.Next() * 3.0) / 3.0;
  const double tone = Saw((200.0 + (block * 97 % 700)) * t);
  return (block % 3 == 1 ? 0.25 : 0.55) * (block % 2 ? crushed : tone);
}

}  // namespace sound
