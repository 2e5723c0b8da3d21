// Recipes for the game's sounds: hums, barks, rings, creaks, screams, music and murmured voices.
#include "frontends/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {
namespace {

using present::CueKind;

constexpr double kTau = 6.283185307179586;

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

// A one-pole low-pass filter: enough to turn noise into wind, rumble or breath.
struct LowPass {
  double a = 0.1, y = 0;
  double operator()(double x) { return y += a * (x - y); }
};

double Saw(double phase) {
  return 2.0 * (phase - std::floor(phase + 0.5));
}
double Env(double t, double attack, double release, double length) {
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

const SineTable kSine;

double Cyc(double cycles) {
  return kSine(cycles);
}
double Rad(double radians) {
  return Cyc(radians / kTau);
}

double NoteHz(int semitonesFromA4) {
  static const auto table = [] {
    std::array<double, 129> notes{};
    for (int i = 0; i < 129; ++i) notes[static_cast<std::size_t>(i)] = 440.0 * std::pow(2.0, (i - 64) / 12.0);
    return notes;
  }();
  return table[static_cast<std::size_t>(std::clamp(semitonesFromA4 + 64, 0, 128))];
}

using Recipe = double (*)(double t, double length, Noise& noise, LowPass& lp, int variant);

double HumSample(double t, double, Noise& noise, LowPass& lp, int) {
  const double base = 50.0;
  double v = 0.45 * Cyc(base * t) + 0.25 * Cyc(base * 2 * t) + 0.12 * Cyc(base * 3 * t + 0.05) +
             0.06 * Saw(base * 6 * t);
  lp.a = 0.05;
  return 0.6 * v + 0.15 * lp(noise.Next());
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
  const double creakHz = 180.0 + 90.0 * Rad(t * 3.1) + 40.0 * Rad(t * 17.0);
  const double creak = Saw(creakHz * t) * (0.5 + 0.5 * Cyc(23.0 * t));
  const double thudT = t - length * 0.85;
  lp.a = 0.06;
  const double thud = thudT > 0 ? std::exp(-thudT * 18.0) * lp(noise.Next()) * 3.0 : 0.0;
  return 0.45 * creak * Env(t, 0.05, 0.3, length * 0.85) + thud;
}

double StepsSample(double t, double, Noise& noise, LowPass& lp, int) {
  const double local = std::fmod(t, 0.6);
  lp.a = 0.08;
  const double n = lp(noise.Next());
  return std::exp(-local * 30.0) * (2.2 * n + 0.6 * Cyc(70.0 * t));
}

double KnockSample(double t, double, Noise& noise, LowPass& lp, int) {
  const double local = std::fmod(t, 0.28);
  lp.a = 0.2;
  return std::exp(-local * 45.0) * (1.6 * lp(noise.Next()) + 0.8 * Cyc(120.0 * t));
}

double StingSample(double t, double length, Noise& noise, LowPass& lp, int) {
  // A hit of clustered low notes and noise that rings out: the moment of a kill.
  lp.a = 0.4;
  double v = 0;
  for (int k : {-33, -32, -26, -21}) v += 0.2 * Saw(NoteHz(k) * t);
  return (v + 0.4 * lp(noise.Next()) * std::exp(-t * 3.0)) * std::exp(-t * 1.2) * Env(t, 0.005, 0.3, length);
}

double BreathSample(double t, double, Noise& noise, LowPass& lp, int) {
  lp.a = 0.08;
  const double cycle = 0.5 + 0.5 * Cyc(t / 2.4);
  return 1.8 * lp(noise.Next()) * cycle * cycle;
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

double ScreamSample(double t, double length, Noise& noise, LowPass& lp, int) {
  const double sweep = 700.0 + 900.0 * std::min(1.0, t * 4.0) + 60.0 * Cyc(7.0 * t);
  lp.a = 0.5;
  const double v = 0.5 * Saw(sweep * t) + 0.3 * Saw(sweep * 1.51 * t) + 0.4 * lp(noise.Next());
  return v * Env(t, 0.02, 0.4, length);
}

double WinSample(double t, double length, Noise&, LowPass&, int) {
  static constexpr std::array<int, 8> kArp{3, 7, 10, 15, 10, 7, 12, 19};  // C major, bright
  const double step = 0.18;
  const int i = static_cast<int>(t / step);
  const double local = t - i * step;
  const double f = NoteHz(kArp[i % kArp.size()] - 9);
  const double pad = 0.15 * (Cyc(NoteHz(-21) * t) + Cyc(NoteHz(-17) * t));
  return (0.4 * std::exp(-local * 6.0) * Cyc(f * t) + pad) * Env(t, 0.05, 1.0, length);
}

double AmbienceSample(double t, double, Noise& noise, LowPass& lp, int variant) {
  lp.a = 0.01;
  const double wind = lp(noise.Next()) * (2.0 + Rad(t * 0.4));
  const double drone =
      0.2 * Cyc((55.0 + variant % 5) * t) * Cyc(0.11 * t) + 0.1 * Cyc(82.4 * t + Rad(t * 0.7) / kTau);
  return wind + drone;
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

double SpawnSample(double t, double length, Noise& noise, LowPass& lp, int) {
  lp.a = 0.02;
  return (1.5 * lp(noise.Next()) + 0.3 * Cyc(38.0 * t) * Cyc(0.5 * t)) * Env(t, 0.3, 0.5, length);
}

double ToneSample(double t, double length, Noise&, LowPass&, int variant) {
  const double f = 220.0 + (variant % 12) * 30.0;
  return 0.3 * Cyc(f * t) * Env(t, 0.01, 0.2, length);
}

// A kind's recipe and how long it lasts when its cue says nothing; kinds that share a recipe differ by
// their seed and variant.
struct Sound {
  Recipe recipe;
  double naturalSeconds;
};

Sound SoundOf(CueKind kind) {
  switch (kind) {
    case CueKind::GeneratorHum:
      return {HumSample, 4.0};
    case CueKind::DogBark:
      return {BarkSample, 3.0};
    case CueKind::FamilyCall:
      return {CallSample, 6.0};
    case CueKind::DoorLeft:
    case CueKind::DoorRight:
    case CueKind::JohnCreak:
      return {DoorSample, 1.2};
    case CueKind::VarnokSteps:
      return {StepsSample, 2.4};
    case CueKind::ImportantKnock:
      return {KnockSample, 1.0};
    case CueKind::KillSting:
      return {StingSample, 2.5};
    case CueKind::ThinBreath:
      return {BreathSample, 5.0};
    case CueKind::CameraClick:
    case CueKind::LampClick:
    case CueKind::Click:
      return {ClickSample, 0.08};
    case CueKind::CameraLag:
    case CueKind::Static:
    case CueKind::Glitch:
      return {GlitchSample, 0.5};
    case CueKind::Scream:
      return {ScreamSample, 2.0};
    case CueKind::WinMusic:
      return {WinSample, 8.0};
    case CueKind::Ambience:
      return {AmbienceSample, 20.0};
    case CueKind::History:
    case CueKind::MenuTrack:
      return {MenuTrackSample, 36.0};
    case CueKind::Voice:
      return {VoiceSample, 6.0};
    case CueKind::ThinLeave:
    case CueKind::QuorrinHum:
    case CueKind::DominikRise:
    case CueKind::EventAnnounce:
      return {SpawnSample, 3.0};
    case CueKind::None:
    case CueKind::Tone:
      break;
  }
  return {ToneSample, 0.5};
}

}  // namespace

double SoundSynth::NaturalLength(CueKind kind) {
  return SoundOf(kind).naturalSeconds;
}

Pcm SoundSynth::Make(CueKind kind, int variant, double seconds) const {
  if (seconds <= 0) seconds = NaturalLength(kind);
  seconds = std::min(seconds, 600.0);  // a runaway length must not eat the memory
  Pcm pcm;
  pcm.sampleRate = sampleRate_;
  const auto count = static_cast<std::size_t>(seconds * sampleRate_);
  pcm.samples.resize(count);
  // The seed, like the recipe, comes from what the sound is: the same cue sounds the same every run.
  Noise noise((static_cast<std::uint64_t>(kind) + 1) * 0x9E3779B97F4A7C15ull ^
              static_cast<std::uint64_t>(variant) * 0xBF58476D1CE4E5B9ull);
  LowPass lp;
  const Recipe recipe = SoundOf(kind).recipe;
  const int shade = variant + static_cast<int>(kind) % 7;
  const double dt = 1.0 / sampleRate_;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * dt;
    const double v = std::clamp(recipe(t, seconds, noise, lp, shade), -1.0, 1.0);
    pcm.samples[i] = static_cast<std::int16_t>(v * 26000.0);
  }
  return pcm;
}

std::vector<std::int16_t> SoundSynth::Samples(CueKind kind, int variant, double seconds, bool loop) const {
  if (!loop) return Make(kind, variant, seconds).samples;
  // A little more than a segment, with its tail faded into its head, so the loop has no seam.
  constexpr double kFade = 0.5;
  const double length = std::min(seconds > 0 ? seconds : kLoopSeconds, kLoopSeconds);
  std::vector<std::int16_t> samples = Make(kind, variant, length + kFade).samples;
  const std::size_t fade =
      std::min(samples.size() / 2,
               static_cast<std::size_t>(kFade / (length + kFade) * static_cast<double>(samples.size())));
  const std::size_t body = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(fade);
    samples[i] = static_cast<std::int16_t>(samples[i] * t + samples[body + i] * (1.0 - t));
  }
  samples.resize(body);
  return samples;
}

}  // namespace sound
