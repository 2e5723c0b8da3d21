// Each kind of sound's recipe and natural length, and the sounds made from them, once or as seamless loops.
#include "frontends/sound/SoundSynth.h"

#include <algorithm>

#include "frontends/sound/Recipes.h"

namespace sound {
namespace {

using present::CueKind;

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
      return {LeaveSample, 1.5};
    case CueKind::QuorrinHum:
      return {DroneSample, 6.0};
    case CueKind::DominikRise:
      return {RiseSample, 2.0};
    case CueKind::EventAnnounce:
      return {AnnounceSample, 3.0};
    case CueKind::VarnokScream:
      return {VarnokScreamSample, 1.6};
    case CueKind::JohnScream:
      return {JohnScreamSample, 1.6};
    case CueKind::QuorrinScream:
      return {QuorrinScreamSample, 1.6};
    case CueKind::DominikScream:
      return {DominikScreamSample, 1.6};
    case CueKind::EntityScream:
      return {EntityScreamSample, 1.6};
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
