// Synthesizes each sound once and hands SDL_mixer a chunk that plays from the kept samples.
#include "frontends/desktop/SoundBank.h"

#include <chrono>

namespace desktop {

// Keeps one entry per sound key, holding the samples and the chunk that plays from them. Get fills
// a short sound at once or starts a worker for a long one, and later calls collect the result when
// it is ready. The destructor waits for running workers, then frees the chunks while their samples
// still exist.
SoundBank::~SoundBank() {
  for (auto& [key, made] : sounds_) {
    if (made->making.valid()) made->making.wait();
    if (made->chunk) Mix_FreeChunk(made->chunk);
  }
}

Mix_Chunk* SoundBank::Finish(Made& made) {
  // The chunk points into the samples without copying them, so the vector must not change
  // afterwards. Empty samples leave the chunk null.
  if (!made.samples.empty() && !made.chunk) {
    made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                   static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
  }
  return made.chunk;
}

Mix_Chunk* SoundBank::Get(const sound::VoiceSound& sound) {
  const sound::SoundKey key = sound::SoundKey::Of(sound);
  auto it = sounds_.find(key);
  if (it == sounds_.end()) {
    auto made = std::make_unique<Made>();
    const double seconds = key.Seconds();
    if (sound::SoundSynth::PlayedSeconds(sound.kind, seconds, sound.loop) <= kInstantSeconds) {
      made->samples = synth_.Samples(sound.kind, sound.variant, seconds, sound.loop);
    } else {
      made->making = std::async(std::launch::async, [synth = synth_, sound, seconds] {
        return synth.Samples(sound.kind, sound.variant, seconds, sound.loop);
      });
    }
    it = sounds_.emplace(key, std::move(made)).first;
  }
  Made& made = *it->second;
  if (made.making.valid()) {
    if (made.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // Taking the result makes the future invalid, so later calls skip this block.
    made.samples = made.making.get();
  }
  return Finish(made);
}

}  // namespace desktop
