// Music and voices: the win's chime, the menu's tracks, the murmured voice lines and a plain tone.
#include "frontends/sound/Recipes.h"

namespace sound {

double WinSample(double t, double length, Noise&, LowPass&, int) {
  static constexpr std::array<int, 8> kArp{3, 7, 10, 15, 10, 7, 12, 19};  // C major, bright
  const double step = 0.18;
  const int i = static_cast<int>(t / step);
  const double local = t - i * step;
  const double f = NoteHz(kArp[i % kArp.size()] - 9);
  const double pad = 0.15 * (Cyc(NoteHz(-21) * t) + Cyc(NoteHz(-17) * t));
  return (0.4 * std::exp(-local * 6.0) * Cyc(f * t) + pad) * Env(t, 0.05, 1.0, length);
}

double MenuTrackSample(double t, double length, Noise&, LowPass&, int variant) {
  // Slow minor chords with a sparse melody; each numbered track shifts key and tempo.
  static constexpr std::array<std::array<int, 3>, 4> kChords{
      {{0, 3, 7}, {-4, 0, 3}, {-7, -4, 0}, {-2, 2, 5}}};
  const double bar = 3.0 + (variant % 3) * 0.5;
  const int chordIndex = static_cast<int>(t / bar) % 4;
  const int key = -21 + (variant * 5) % 12;
  double v = 0;
  for (int semis : kChords[chordIndex]) v += 0.12 * Cyc(NoteHz(key + semis) * t);
  const double beat = bar / 4.0;
  const double local = std::fmod(t, beat);
  const int note = kChords[chordIndex][static_cast<int>(t / beat) % 3] + 12;
  v += 0.16 * std::exp(-local * 2.5) * Cyc(NoteHz(key + note) * t);
  return v * Env(t, 1.0, 1.5, length);
}

double VoiceSample(double t, double length, Noise& noise, LowPass& lp, int variant) {
  // Murmured speech: a glottal buzz through vowel formants that change every syllable.
  static constexpr std::array<std::array<double, 2>, 5> kVowels{
      {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}}};
  const double syllable = 0.19 + 0.03 * (variant % 3);
  const int s = static_cast<int>(t / syllable);
  const double local = t - s * syllable;
  const bool pause = (s * 7 + variant) % 9 == 0;
  if (pause) return 0.0;
  const auto& vowel = kVowels[(s * 3 + variant) % kVowels.size()];
  const double pitch = 105.0 + 20.0 * Rad(t * 1.7 + variant) - 15.0 * (t / std::max(length, 0.1));
  const double phase = std::fmod(t * pitch, 1.0);
  const double glottal = std::exp(-phase * 6.0);
  const double f1 = Cyc(vowel[0] * phase / pitch) * glottal;
  const double f2 = 0.5 * Cyc(vowel[1] * phase / pitch) * glottal;
  lp.a = 0.3;
  const double breath = 0.08 * lp(noise.Next());
  return (f1 + f2 + breath) * Rad(std::min(1.0, local / syllable) * 3.14159) * 0.8;
}

double ToneSample(double t, double length, Noise&, LowPass&, int variant) {
  const double f = 220.0 + (variant % 12) * 30.0;
  return 0.3 * Cyc(f * t) * Env(t, 0.01, 0.2, length);
}

}  // namespace sound
