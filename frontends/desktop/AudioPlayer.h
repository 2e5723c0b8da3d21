// Plays the sound cues of each frame on SDL_mixer: one mixer channel per voice the cue tracker starts.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>

#include "frontends/desktop/SoundBank.h"
#include "frontends/sound/CueTracker.h"
#include "frontends/sound/VoiceBackend.h"
#include "scenes/present/Frame.h"

namespace desktop {

class AudioPlayer : private sound::VoiceBackend {
 public:
  static constexpr int kSampleRate = 22050;

  // Opens the sound device; without one the player stays silent.
  AudioPlayer();
  ~AudioPlayer() override;
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool HasDevice() const { return open_; }
  // Once per presented frame.
  void Play(const present::Frame& frame);
  void StopAll();

 private:
  bool Start(std::uint32_t voice, const sound::VoiceSound& sound, float gain) override;
  void Stop(std::uint32_t voice) override;
  void SetGain(std::uint32_t voice, float gain) override;
  void SetPaused(bool paused) override;
  // The channel the voice plays on, or -1. A channel that finished by itself may play another voice by
  // now: only its owner may change it.
  int ChannelOf(std::uint32_t voice) const;

  static constexpr int kChannels = 32;

  bool open_ = false;
  bool paused_ = false;
  SoundBank bank_{kSampleRate};
  sound::CueTracker tracker_;
  std::array<std::uint32_t, kChannels> owners_{};  // the voice on each channel, 0 for none
};

}  // namespace desktop
