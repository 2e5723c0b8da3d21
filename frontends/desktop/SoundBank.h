// The game's sounds as SDL_mixer chunks, synthesized the first time a clip is needed: short ones at
// once, long ones (music, ambience) on a worker thread, so no frame waits for minutes of music.
#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frontends/desktop/SoundSynth.h"

namespace desktop {

class SoundBank {
 public:
  // Clips up to this long are made on the spot; a sound effect must start on its frame.
  static constexpr double kInstantSeconds = 3.0;
  // A looping clip is made as a segment this long that loops seamlessly: its length only says when a
  // loop would end, and a looping source never ends by itself.
  static constexpr double kLoopSeconds = 12.0;

  explicit SoundBank(int sampleRate) : synth_(sampleRate) {}
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // The chunk for a clip, or null while a long one is still being made (ask again next frame).
  Mix_Chunk* Get(const engine::AudioClip& clip, bool loop);
  // Starts making a clip without waiting for it.
  void Prepare(const engine::AudioClip& clip, bool loop) { Get(clip, loop); }
  std::size_t Bytes() const { return bytes_; }

  // The samples a clip plays: its length, or a seamless loop segment.
  static std::vector<std::int16_t> Samples(const SoundSynth& synth, const std::string& name, double seconds,
                                           bool loop);

 private:
  struct Sound {
    std::future<std::vector<std::int16_t>> making;
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* Finish(Sound& sound);

  SoundSynth synth_;
  std::map<std::tuple<std::string, long long, bool>, std::unique_ptr<Sound>> sounds_;
  std::size_t bytes_ = 0;
};

}  // namespace desktop
