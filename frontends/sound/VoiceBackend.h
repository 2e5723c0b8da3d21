// What a sound backend (SDL_mixer on the desktop, WebAudio in the browser) does for the cue tracker:
// start, stop and turn up or down one voice, pause them all.
#pragma once

#include <cstdint>

#include "scenes/present/CueKind.h"

namespace sound {

// What a voice plays: the backend makes (or finds) the sound of this kind, variant and length.
struct VoiceSound {
  present::CueKind kind = present::CueKind::None;
  int variant = 0;
  float length = 0.0f;  // seconds
  bool loop = false;
};

class VoiceBackend {
 public:
  virtual ~VoiceBackend() = default;

  // False while the sound is not ready to play (still being made): the tracker asks again next frame.
  virtual bool Start(std::uint32_t voice, const VoiceSound& sound, float gain) = 0;
  virtual void Stop(std::uint32_t voice) = 0;
  // 0..1, the source's volume times its group's.
  virtual void SetGain(std::uint32_t voice, float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace sound
