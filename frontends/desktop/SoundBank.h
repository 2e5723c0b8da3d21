// The game's sounds as SDL_mixer chunks, made by the synthesizer the first time a clip is needed.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frontends/desktop/SoundSynth.h"

namespace desktop {

class SoundBank {
 public:
  explicit SoundBank(int sampleRate) : synth_(sampleRate) {}
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // The chunk for a clip, as long as the clip says (its natural length if it says nothing).
  Mix_Chunk* Get(const engine::AudioClip& clip);
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Sound {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  SoundSynth synth_;
  std::map<std::pair<std::string, long long>, std::unique_ptr<Sound>> sounds_;
  std::size_t bytes_ = 0;
};

}  // namespace desktop
