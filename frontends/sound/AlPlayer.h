// Plays the cue tracker's voices on OpenAL, the one sound path of every build: OpenAL Soft on the
// desktop (a sound device, or its loopback device for a headless mix) and Emscripten's OpenAL over
// WebAudio in the browser. Each voice is an OpenAL source placed where its cue is heard from, panned by
// the head-related transfer function (HRTF) of the implementation, so that through headphones a sound
// behind the player is heard behind; distance and what a sound passes through are the game's own
// (SoundStage), the same in both builds, so the implementations' own distance falloff is switched off.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "frontends/sound/OpenAl.h"
#include "frontends/sound/SoundLibrary.h"
#include "frontends/sound/SoundStage.h"
#include "frontends/sound/VoiceBackend.h"

namespace sound {

class AlPlayer : public VoiceBackend {
 public:
  // As many voices as play at once at the busiest moment of a night, with room to spare.
  static constexpr int kSources = 32;

  // On the current OpenAL context.
  explicit AlPlayer(SoundLibrary& library);
  ~AlPlayer() override;
  AlPlayer(const AlPlayer&) = delete;
  AlPlayer& operator=(const AlPlayer&) = delete;

  bool Start(std::uint32_t voice, const VoiceSound& sound, float gain, const present::Hearing& hearing) override;
  void Stop(std::uint32_t voice) override;
  void SetGain(std::uint32_t voice, float gain) override;
  void Move(std::uint32_t voice, const present::Hearing& hearing) override;
  void Listen(const present::View& view) override;
  void SetPaused(bool paused) override;

  int Started() const { return started_; }

 private:
  struct Playing {
    ALuint source = 0;
    SoundKey sound;
    float gain = 1.0f;
    present::Hearing hearing;
    Staging staging;
  };

  // The buffer of a sound as a treatment leaves it, or none while it is being made.
  ALuint Buffer(const TreatedKey& key);
  ALuint FreeSource();
  void Place(const Playing& playing) const;

  SoundLibrary& library_;
  SoundStage stage_;
  std::vector<ALuint> sources_;
  std::map<TreatedKey, ALuint> buffers_;
  std::map<std::uint32_t, Playing> voices_;
  bool paused_ = false;
  int started_ = 0;
};

}  // namespace sound
