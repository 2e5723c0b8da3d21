// What a sound backend (OpenAL: a sound device, its loopback for a headless mix, or WebAudio in the
// browser) does for the cue tracker: start, stop, turn up or down and move one voice, follow the
// listener, pause them all.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "scenes/present/CueKind.h"
#include "scenes/present/Frame.h"

namespace sound {

// Sounds of words, spoken in the player's language: the menu's voice lines and the family on the phone.
constexpr bool IsSpoken(present::CueKind kind) {
  return kind == present::CueKind::Voice || kind == present::CueKind::FamilyCall;
}

// What a voice plays: the backend makes (or finds) the sound of this kind, variant and length.
struct VoiceSound {
  present::CueKind kind = present::CueKind::None;
  int variant = 0;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::string language;  // a spoken line's ("en"); empty for every other sound
};

// What a backend keeps a made sound under: voices of one kind, variant, length to the millisecond,
// looping and language play the same sound.
struct SoundKey {
  present::CueKind kind = present::CueKind::None;
  int variant = 0;
  long long millis = 0;
  bool loop = false;
  std::string language;

  static SoundKey Of(const VoiceSound& sound) {
    return {sound.kind, sound.variant, std::llround(static_cast<double>(sound.length) * 1000.0), sound.loop,
            sound.language};
  }
  double Seconds() const { return static_cast<double>(millis) / 1000.0; }
  bool operator==(const SoundKey&) const = default;
  // By hand: the browser build's standard library has no <=> for strings yet.
  bool operator<(const SoundKey& o) const {
    return std::tie(kind, variant, millis, loop, language) < std::tie(o.kind, o.variant, o.millis, o.loop, o.language);
  }
};

class VoiceBackend {
 public:
  virtual ~VoiceBackend() = default;

  // False while the sound is not ready to play (still being made): the tracker asks again next frame.
  virtual bool Start(std::uint32_t voice, const VoiceSound& sound, float gain, const present::Hearing& hearing) = 0;
  virtual void Stop(std::uint32_t voice) = 0;
  // 0..1, the source's volume times its group's.
  virtual void SetGain(std::uint32_t voice, float gain) = 0;
  // The voice is heard from somewhere else now.
  virtual void Move(std::uint32_t voice, const present::Hearing& hearing) = 0;
  // The player's eye: where every placed voice is heard from changes with it.
  virtual void Listen(const present::View& view) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace sound
