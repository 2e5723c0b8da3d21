// Synthesizes each clip once and hands SDL_mixer a chunk that plays from the kept samples.
#include "frontends/desktop/SoundBank.h"

#include "engine/core/Time.h"

namespace desktop {

SoundBank::~SoundBank() {
  for (auto& [key, sound] : sounds_)
    if (sound->chunk) Mix_FreeChunk(sound->chunk);
}

Mix_Chunk* SoundBank::Get(const engine::AudioClip& clip) {
  const long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(clip.length).count();
  auto key = std::make_pair(clip.name, millis);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second->chunk;
  auto sound = std::make_unique<Sound>();
  sound->samples = synth_.Make(clip.name, static_cast<double>(millis) / 1000.0).samples;
  if (!sound->samples.empty())
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
  bytes_ += sound->samples.size() * sizeof(std::int16_t);
  Mix_Chunk* chunk = sound->chunk;
  sounds_[std::move(key)] = std::move(sound);
  return chunk;
}

}  // namespace desktop
