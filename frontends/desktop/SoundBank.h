// The game's sounds as SDL_mixer chunks, synthesized the first time a voice needs one: short ones at
// once, long ones (music, ambience) on a worker thread, so no frame waits for minutes of music.
#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "frontends/sound/SoundSynth.h"
#include "frontends/sound/VoiceBackend.h"

namespace desktop {

class SoundBank {
 public:
  // Sounds up to this long are made on the spot; a sound effect must start on its frame.
  static constexpr double kInstantSeconds = 3.0;

  explicit SoundBank(int sampleRate) : synth_(sampleRate) {}
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // The chunk for a sound, or null while a long one is still being made (ask again next frame).
  Mix_Chunk* Get(const sound::VoiceSound& sound);

 private:
  struct Made {
    std::future<std::vector<std::int16_t>> making;
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* Finish(Made& made);

  sound::SoundSynth synth_;
  std::map<sound::SoundKey, std::unique_ptr<Made>> sounds_;
};

}  // namespace desktop
