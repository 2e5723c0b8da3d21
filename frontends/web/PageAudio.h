// Plays the sound cues of each frame on WebAudio (PageAudio.js): the cue tracker's voices as buffer
// sources. Each sound is synthesized once: a short one on the frame that first needs it, a longer one
// (music, ambience, a bark) in pieces over the frames that follow, a millisecond of each, since the page
// has no threads, starting once it is whole.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "frontends/sound/CueTracker.h"
#include "frontends/sound/SoundSynth.h"
#include "frontends/sound/VoiceBackend.h"
#include "scenes/present/Frame.h"

namespace web {

class PageAudio : private sound::VoiceBackend {
 public:
  static constexpr int kSampleRate = 22050;
  // Sounds up to this long are made on the spot, so an effect starts on its frame; a longer one the first
  // time it plays starts a few frames late.
  static constexpr double kInstantSeconds = 1.0;
  // The main thread's time per frame for making longer sounds, in pieces of kPieceSamples.
  static constexpr double kMakingMsPerFrame = 1.0;
  static constexpr std::size_t kPieceSamples = 2048;

  // Opens the page's audio context; without one the game stays silent.
  PageAudio();

  // Once per presented frame: the frame's cues, then a piece of the sounds still being made.
  void Play(const present::Frame& frame);
  // 0 no sound, 1 waiting for the first tap, 2 playing; and the voices started so far.
  static int State();
  static int VoicesStarted();
  std::size_t Making() const { return making_.size(); }

 private:
  bool Start(std::uint32_t voice, const sound::VoiceSound& sound, float gain) override;
  void Stop(std::uint32_t voice) override;
  void SetGain(std::uint32_t voice, float gain) override;
  void SetPaused(bool paused) override;
  // The sound's buffer in the page, once it is whole.
  std::optional<int> Buffer(const sound::VoiceSound& sound);
  int Upload(std::vector<std::int16_t> samples);
  void MakePieces();

  bool open_ = false;
  sound::SoundSynth synth_{kSampleRate};
  sound::CueTracker tracker_;
  std::map<sound::SoundKey, int> buffers_;
  std::map<sound::SoundKey, sound::SoundSynth::Making> making_;
};

}  // namespace web
