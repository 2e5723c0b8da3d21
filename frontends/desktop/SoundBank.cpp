// Synthesizes each clip once and hands SDL_mixer a chunk that plays from the kept samples.
#include "frontends/desktop/SoundBank.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"

namespace desktop {

SoundBank::~SoundBank() {
  for (auto& [key, sound] : sounds_) {
    if (sound->making.valid()) sound->making.wait();
    if (sound->chunk) Mix_FreeChunk(sound->chunk);
  }
}

std::vector<std::int16_t> SoundBank::Samples(const SoundSynth& synth, const std::string& name, double seconds,
                                             bool loop) {
  if (!loop) return synth.Make(name, seconds).samples;
  // A little more than a segment, with its tail faded into its head, so the loop has no seam.
  constexpr double kFade = 0.5;
  const double length = std::min(seconds > 0 ? seconds : kLoopSeconds, kLoopSeconds);
  std::vector<std::int16_t> samples = synth.Make(name, length + kFade).samples;
  const std::size_t fade =
      std::min(samples.size() / 2,
               static_cast<std::size_t>(kFade / (length + kFade) * static_cast<double>(samples.size())));
  const std::size_t body = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(fade);
    samples[i] = static_cast<std::int16_t>(samples[i] * t + samples[body + i] * (1.0 - t));
  }
  samples.resize(body);
  return samples;
}

Mix_Chunk* SoundBank::Finish(Sound& sound) {
  if (!sound.samples.empty() && !sound.chunk) {
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                    static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
    bytes_ += sound.samples.size() * sizeof(std::int16_t);
  }
  return sound.chunk;
}

Mix_Chunk* SoundBank::Get(const engine::AudioClip& clip, bool loop) {
  const long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(clip.length).count();
  auto key = std::make_tuple(clip.name, millis, loop);
  auto it = sounds_.find(key);
  if (it == sounds_.end()) {
    auto sound = std::make_unique<Sound>();
    const double seconds = static_cast<double>(millis) / 1000.0;
    const double made = loop ? std::min(seconds > 0 ? seconds : kLoopSeconds, kLoopSeconds) : seconds;
    if (made <= kInstantSeconds) {
      sound->samples = Samples(synth_, clip.name, seconds, loop);
    } else {
      sound->making = std::async(std::launch::async, [synth = synth_, name = clip.name, seconds, loop] {
        return Samples(synth, name, seconds, loop);
      });
    }
    it = sounds_.emplace(std::move(key), std::move(sound)).first;
  }
  Sound& sound = *it->second;
  if (sound.making.valid()) {
    if (sound.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    sound.samples = sound.making.get();
  }
  return Finish(sound);
}

}  // namespace desktop
