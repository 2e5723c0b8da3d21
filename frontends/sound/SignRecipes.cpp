// The enemies' signs: what tells the player someone is there, clear on a phone's speaker.
#include "frontends/sound/Recipes.h"

namespace sound {

double StepsSample(double t, double, Noise& noise, LowPass& lp, int) {
  // A heel that strikes, a sole that scuffs, and the floor's thump under both.
  const double local = std::fmod(t, 0.6);
  const double grit = lp.Band(noise.Next(), 0.8, 0.12);
  const double heel = std::exp(-local * 70.0) * grit;
  const double scuff = local > 0.04 ? std::exp(-(local - 0.04) * 22.0) * 0.35 * grit : 0.0;
  const double thump = 0.7 * Ring(local, 75.0, 28.0) + 0.8 * Ring(local, 340.0, 45.0);
  return Drive(0.9 * heel + 1.2 * scuff + 0.6 * thump, 1.0);
}

double KnockSample(double t, double, Noise& noise, LowPass& lp, int) {
  // Knuckles on wood: the door's body rings at a few pitches, with the crack of the hit on top.
  const double local = std::fmod(t, 0.28);
  const double body =
      0.6 * Ring(local, 190.0, 38.0) + Ring(local, 560.0, 50.0) + 0.7 * Ring(local, 1230.0, 70.0);
  const double crack = std::exp(-local * 260.0) * lp.Band(noise.Next(), 0.9, 0.2);
  return Drive(0.5 * body + 0.9 * crack, 1.0);
}

double BreathSample(double t, double, Noise& noise, LowPass& lp, int) {
  // Slow, heavy breathing: air through the throat, in and out, the out-breath the louder.
  const double cycle = 0.5 + 0.5 * Cyc(t / 2.4);
  const double air = lp.Band(noise.Next(), 0.6, 0.12);
  return (0.9 * air + 0.5 * lp.slow) * cycle * cycle;
}

double LeaveSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // Something drawing away: a rush of air whose pitch sinks as it goes, a low swell behind it.
  const double away = std::min(1.0, t / std::max(length, 0.1));
  const double air = lp.Band(noise.Next(), 0.55 - 0.4 * away, 0.08);
  return (0.9 * air + 0.5 * lp.slow) * Env(t, 0.15, 0.6, length) * (1.0 - 0.6 * away);
}

double DroneSample(double t, double length, Noise&, LowPass& lp, int) {
  // A low hum with a nasal buzz: two reeds a few hertz apart, beating, filtered to a snarl.
  const double reeds = Saw(110.0 * t) + Saw(113.0 * t);
  lp.a = 0.12;
  const double snarl = reeds - lp(reeds);
  return (0.28 * snarl + 0.07 * Cyc(55.0 * t)) * Env(t, 0.4, 0.6, length);
}

double RiseSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // Something dragged up out of the floor: a grinding scrape that climbs.
  const double climb = std::min(1.0, t / std::max(length, 0.1));
  const double hz = 140.0 + 360.0 * climb * climb;
  const double scrape = Saw(hz * t) * (0.6 + 0.4 * lp.Band(noise.Next(), 0.7, 0.15));
  return (0.35 * scrape + 0.12 * Cyc(38.0 * t)) * Env(t, 0.3, 0.4, length);
}

double AnnounceSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // A voice too big for the room: a slow low chant with its vowels ringing, and a rumble under it.
  const double pitch = 82.0 + 6.0 * Rad(t * 1.3);
  const double phase = std::fmod(t * pitch, 1.0);
  const double glottal = std::exp(-phase * 5.0);
  const double vowel = Cyc(520.0 * phase / pitch) + 0.6 * Cyc(1180.0 * phase / pitch);
  lp.a = 0.02;
  return (0.45 * glottal * vowel + 0.5 * lp(noise.Next())) * Env(t, 0.2, 0.5, length);
}

}  // namespace sound
