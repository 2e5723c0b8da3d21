// The scares: dense, driven screams that are the loudest things in a night, and the kill's sting.
#include "frontends/sound/Recipes.h"

namespace sound {
namespace {

// How one throat screams: the pitch it tears up from and to (and how fast), its quaver, the second
// voice beside it (a ratio of the first), and how much rasp of breath is in it.
struct Throat {
  double fromHz, toHz, rise;
  double quaverHz, quaver;
  double second;
  double rasp;
};

double Scream(const Throat& throat, double t, double length, Noise& noise, LowPass& lp) {
  const double up = 1.0 - std::exp(-t * throat.rise);
  const double hz =
      (throat.fromHz + (throat.toHz - throat.fromHz) * up) * (1.0 + throat.quaver * Cyc(throat.quaverHz * t));
  const double voice = Saw(hz * t) + 0.7 * Saw(hz * throat.second * t);
  const double rasp = lp.Band(noise.Next(), 0.8, 0.1);
  return 0.9 * Drive(voice + throat.rasp * 3.0 * rasp, 1.6) * Env(t, 0.012, 0.35, length);
}

// A roar that tears up into a shriek.
constexpr Throat kVarnok{240.0, 900.0, 5.0, 9.0, 0.03, 1.007, 0.5};
// A thin, high screech.
constexpr Throat kJohn{900.0, 2100.0, 9.0, 13.0, 0.02, 1.5, 0.25};
// A howl that drones and wavers.
constexpr Throat kQuorrin{330.0, 620.0, 3.0, 5.5, 0.06, 2.0, 0.3};
// A rasping scream, more breath than voice.
constexpr Throat kDominik{380.0, 1250.0, 6.0, 7.0, 0.025, 1.26, 0.8};
// Many voices at once, a fourth apart.
constexpr Throat kEntity{520.0, 1500.0, 4.0, 3.0, 0.04, 1.335, 0.35};

}  // namespace

double ScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  const double sweep = 700.0 + 900.0 * std::min(1.0, t * 4.0) + 60.0 * Cyc(7.0 * t);
  const double v = Saw(sweep * t) + 0.6 * Saw(sweep * 1.51 * t) + 0.8 * lp.Band(noise.Next(), 0.8, 0.1);
  return 0.9 * Drive(v, 1.6) * Env(t, 0.02, 0.4, length);
}

double VarnokScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  return Scream(kVarnok, t, length, noise, lp);
}
double JohnScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  return Scream(kJohn, t, length, noise, lp);
}
double QuorrinScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  return Scream(kQuorrin, t, length, noise, lp);
}
double DominikScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  return Scream(kDominik, t, length, noise, lp);
}
double EntityScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  return Scream(kEntity, t, length, noise, lp);
}

double StingSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // The moment of a kill: a hit of clustered low notes under a stab of high strings, ringing out.
  double low = 0, high = 0;
  for (int k : {-33, -32, -26, -21}) low += Saw(NoteHz(k) * t);
  for (int k : {3, 4, 10}) high += Saw(NoteHz(k) * t);
  const double hit = lp.Band(noise.Next(), 0.6, 0.05) * std::exp(-t * 3.0);
  return (0.12 * low + 0.16 * high * std::exp(-t * 0.8) + 0.5 * hit) * std::exp(-t * 1.2) *
         Env(t, 0.005, 0.3, length);
}

}  // namespace sound
