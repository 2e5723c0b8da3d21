// Sounds by kind, variant, length, looping and treatment: the designed one from its sheet, else the
// synthesizer's; made at once when short, else in pieces.
#include "frontends/sound/SoundLibrary.h"

#include <algorithm>
#include <chrono>

#include "frontends/sound/SoundFilter.h"

namespace sound {

using present::CueKind;

// Some kinds share one recording. Only FamilyCall and Voice put the language into the name, and
// only Voice the variant: variant 3 in "de" gives "voice-3-de".
std::string SoundLibrary::DesignedName(const SoundKey& sound) {
  switch (sound.kind) {
    case CueKind::Ambience:
      return "night-bed";
    case CueKind::GeneratorHum:
      return "generator-hum";
    case CueKind::GeneratorStart:
      return "generator-start";
    case CueKind::GeneratorStop:
      return "generator-stop";
    case CueKind::LampBuzz:
      return "lamp-buzz";
    case CueKind::CameraClick:
    case CueKind::Click:
      return "camera-click";
    case CueKind::CameraLag:
    case CueKind::Static:
    case CueKind::Glitch:
      return "camera-lag";
    case CueKind::LampClick:
      return "lamp-click";
    case CueKind::DogBark:
      return "dog-bark";
    case CueKind::FamilyCall:
      return "family-call-" + sound.language;
    case CueKind::DoorLeft:
    case CueKind::DoorRight:
      return "door";
    case CueKind::VarnokSteps:
      return "varnok-steps";
    case CueKind::ThinBreath:
      return "thin-breath";
    case CueKind::ThinLeave:
      return "thin-leave";
    case CueKind::QuorrinHum:
      return "quorrin-breath";
    case CueKind::DominikRise:
      return "dominik-rise";
    case CueKind::JohnCreak:
      return "john-creak";
    case CueKind::ImportantKnock:
      return "important-knock";
    case CueKind::Scream:
      return "thin-scream";
    case CueKind::KillSting:
      return "kill-sting";
    case CueKind::KillBed:
      return "kill-bed";
    case CueKind::EventAnnounce:
      return "god-announce";
    case CueKind::ClockStrikes:
      return "six-chimes";
    case CueKind::VarnokScream:
      return "varnok-scream";
    case CueKind::JohnScream:
      return "john-scream";
    case CueKind::QuorrinScream:
      return "quorrin-scream";
    case CueKind::DominikScream:
      return "dominik-scream";
    case CueKind::EntityScream:
      return "entity-scream";
    case CueKind::Voice:
      return "voice-" + std::to_string(sound.variant) + "-" + sound.language;
    case CueKind::None:
    case CueKind::History:
    case CueKind::MenuTrack:
    case CueKind::WinMusic:
    case CueKind::Tone:
      break;
  }
  // The empty name makes Begin skip the sheets and go straight to the synthesizer.
  return {};
}

SoundLibrary::SoundLibrary(const std::string& dataFolder) : sheets_(dataFolder) {}

// Ask only while Continue has not yet returned true. Finishing a synthesized loop cuts off its
// faded tail, about 11025 samples at 22050 Hz, which leaves Total below Made, and the unsigned
// difference would wrap.
std::size_t SoundLibrary::Made::Left() const {
  return std::visit([](const auto& m) { return m.Total() - m.Made(); }, making);
}

bool SoundLibrary::Made::Continue(std::size_t count) {
  return std::visit([&](auto& m) { return m.Continue(count); }, making);
}

// The synthesizer hands over bare samples, so the rate stored by Begin is added here; a decoded
// sound brings its sheet's rate. Either way the samples are moved out, so this works once.
Pcm SoundLibrary::Made::Take() {
  if (auto* synthesized = std::get_if<SoundSynth::Making>(&making)) return {sampleRate, synthesized->Take()};
  return std::get<SoundSheets::Decoding>(making).Take();
}

// Treat starts with fresh filters on each call, so it has to see the whole sound: treating piece
// by piece would lose the filters' memory at every seam.
Pcm SoundLibrary::Finish(Pcm pcm, Treatment treatment) {
  Treat(pcm.samples, pcm.sampleRate, treatment);
  return pcm;
}

SoundLibrary::Made SoundLibrary::Begin(const TreatedKey& key) const {
  const SoundKey& sound = key.sound;
  if (const std::string name = DesignedName(sound); !name.empty()) {
    std::optional<SoundSheets::Entry> entry = sheets_.Find(name);
    // A language the lines were not spoken in hears them in English.
    if (!entry && IsSpoken(sound.kind)) {
      SoundKey english = sound;
      // For example, a missing "voice-2-fr" is looked up again as "voice-2-en"; if that is missing
      // too, the synthesizer makes the sound.
      english.language = "en";
      entry = sheets_.Find(DesignedName(english));
    }
    // The 0 is a placeholder rate, which Take does not read for a decoded sound.
    if (entry) return {sheets_.Begin(*entry), 0, key.treatment};
  }
  return {synth_.Begin(sound.kind, sound.variant, sound.Seconds(), sound.loop), synth_.SampleRate(), key.treatment};
}

// A finished sound leaves the library here, so asking for the same key again makes it anew.
std::optional<Pcm> SoundLibrary::Take(const TreatedKey& key) {
  if (auto it = ready_.find(key); it != ready_.end()) {
    Pcm pcm = std::move(it->second);
    ready_.erase(it);
    return pcm;
  }
  // The same key is not begun twice; the caller gets nothing until Work has moved the sound to
  // ready_.
  if (making_.contains(key)) return std::nullopt;
  Made made = Begin(key);
  // A short sound (a designed one of up to a second at its rate, or a synthesized one) is made at once.
  const double seconds = SoundSynth::PlayedSeconds(key.sound.kind, key.sound.Seconds(), key.sound.loop);
  const bool designed = std::holds_alternative<SoundSheets::Decoding>(made.making);
  // This limit is 48000 samples whatever the sheet's rate: at 44100 Hz that is about 1.09 seconds.
  // Synthesized sounds are judged by their played seconds instead, and exactly 1.0 still counts as
  // short.
  const std::size_t instant = static_cast<std::size_t>(kInstantSeconds * 48000);
  if (designed ? made.Left() > instant : seconds > kInstantSeconds) {
    making_.emplace(key, std::move(made));
    return std::nullopt;
  }
  made.Continue(made.Left());
  return Finish(made.Take(), key.treatment);
}

void SoundLibrary::Work(double milliseconds) {
  using Clock = std::chrono::steady_clock;
  // A negative time is raised to zero only for the deadline; the loop tests the sign itself and
  // then ignores the clock. With a time of zero no piece is made.
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(std::max(milliseconds, 0.0));
  // The clock is read only between pieces, so a call can overrun by one piece and the treatment of
  // a sound it completes.
  while (!making_.empty() && (milliseconds < 0 || Clock::now() < until)) {
    const auto it = std::min_element(making_.begin(), making_.end(),
                                     [](const auto& a, const auto& b) { return a.second.Left() < b.second.Left(); });
    Made& made = it->second;
    // Unless everything is wanted now, one step is 4096 samples, about 0.19 seconds of sound at
    // 22050 Hz. The nearest to its end is then chosen afresh.
    if (!made.Continue(milliseconds < 0 ? made.Left() : kPieceSamples)) continue;
    // Both `made` and the key live in the making_ entry, so they are used before it is erased.
    // Take looks in both maps before beginning a sound, so a key is never in both and emplace
    // finds its place free.
    ready_.emplace(it->first, Finish(made.Take(), made.treatment));
    making_.erase(it);
  }
}

}  // namespace sound
