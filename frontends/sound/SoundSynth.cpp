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
    case CueKind::LampBuzz:
      return {HumSample, 4.0};
    case CueKind::GeneratorStart:
    case CueKind::GeneratorStop:
      return {RiseSample, 2.0};
    case CueKind::KillBed:
      return {DroneSample, 8.0};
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
    case CueKind::ClockStrikes:  // a plain tone until the clock has a sound of its own
      break;
  }
  return {ToneSample, 0.5};
}

}  // namespace

double SoundSynth::NaturalLength(CueKind kind) {
  return SoundOf(kind).naturalSeconds;
}

// Everything a sound keeps from one sample to the next, so that making it can stop and go on anywhere.
struct SoundSynth::Making::State {
  Recipe recipe = nullptr;
  Noise noise{1};
  LowPass lp;
  int shade = 0;
  double seconds = 0;  // what the recipe is told the sound lasts
  double dt = 0;
  std::vector<std::int16_t> samples;
  std::size_t made = 0;
  double loopFade = 0;  // seconds at the end faded into the start; 0 for a sound played once
  bool done = false;
};

SoundSynth::Making::Making(std::unique_ptr<State> state) : state_(std::move(state)) {}
SoundSynth::Making::Making(Making&&) noexcept = default;
SoundSynth::Making& SoundSynth::Making::operator=(Making&&) noexcept = default;
SoundSynth::Making::~Making() = default;

bool SoundSynth::Making::Done() const {
  return state_->done;
}

std::size_t SoundSynth::Making::Total() const {
  return state_->samples.size();
}

std::size_t SoundSynth::Making::Made() const {
  return state_->made;
}

bool SoundSynth::Making::Continue(std::size_t count) {
  State& s = *state_;
  if (s.done) return true;
  const std::size_t end = s.made + std::min(count, s.samples.size() - s.made);
  for (std::size_t i = s.made; i < end; ++i) {
    const double t = static_cast<double>(i) * s.dt;
    const double v = std::clamp(s.recipe(t, s.seconds, s.noise, s.lp, s.shade), -1.0, 1.0);
    s.samples[i] = static_cast<std::int16_t>(v * 26000.0);
  }
  s.made = end;
  if (s.made < s.samples.size()) return false;
  if (s.loopFade > 0) {
    // The tail faded into the head, so the loop has no seam.
    std::vector<std::int16_t>& samples = s.samples;
    const std::size_t fade = std::min(
        samples.size() / 2, static_cast<std::size_t>(s.loopFade / s.seconds * static_cast<double>(samples.size())));
    const std::size_t body = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(fade);
      samples[i] = static_cast<std::int16_t>(samples[i] * t + samples[body + i] * (1.0 - t));
    }
    samples.resize(body);
  }
  s.done = true;
  return true;
}

std::vector<std::int16_t> SoundSynth::Making::Take() {
  return std::move(state_->samples);
}

double SoundSynth::PlayedSeconds(CueKind kind, double seconds, bool loop) {
  if (loop) return std::min(seconds > 0 ? seconds : kLoopSeconds, kLoopSeconds);
  // A runaway length must not eat the memory.
  return std::min(seconds > 0 ? seconds : NaturalLength(kind), 600.0);
}

SoundSynth::Making SoundSynth::Begin(CueKind kind, int variant, double seconds, bool loop) const {
  // A loop is a little more than a segment, whose tail is faded into its head.
  constexpr double kFade = 0.5;
  auto state = std::make_unique<Making::State>();
  seconds = PlayedSeconds(kind, seconds, loop);
  if (loop) {
    seconds += kFade;
    state->loopFade = kFade;
  }
  // The seed, like the recipe, comes from what the sound is: the same cue sounds the same every run.
  state->noise = Noise((static_cast<std::uint64_t>(kind) + 1) * 0x9E3779B97F4A7C15ull ^
                       static_cast<std::uint64_t>(variant) * 0xBF58476D1CE4E5B9ull);
  state->recipe = SoundOf(kind).recipe;
  state->shade = variant + static_cast<int>(kind) % 7;
  state->seconds = seconds;
  state->dt = 1.0 / sampleRate_;
  state->samples.resize(static_cast<std::size_t>(seconds * sampleRate_));
  return Making(std::move(state));
}

Pcm SoundSynth::Make(CueKind kind, int variant, double seconds) const {
  return {sampleRate_, Samples(kind, variant, seconds, false)};
}

std::vector<std::int16_t> SoundSynth::Samples(CueKind kind, int variant, double seconds, bool loop) const {
  Making making = Begin(kind, variant, seconds, loop);
  making.Continue(making.Total());
  return making.Take();
}

}  // namespace sound
