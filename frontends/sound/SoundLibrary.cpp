// Sounds by kind, variant, length, looping and treatment: made at once when short, else in pieces.
#include "frontends/sound/SoundLibrary.h"

#include <algorithm>
#include <chrono>

#include "frontends/sound/SoundFilter.h"

namespace sound {

SoundLibrary::SoundLibrary(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

Pcm SoundLibrary::Finish(std::vector<std::int16_t> samples, Treatment treatment) const {
  Pcm pcm{synth_.SampleRate(), std::move(samples)};
  Treat(pcm.samples, pcm.sampleRate, treatment);
  return pcm;
}

std::optional<Pcm> SoundLibrary::Take(const TreatedKey& key) {
  if (auto it = ready_.find(key); it != ready_.end()) {
    Pcm pcm = std::move(it->second);
    ready_.erase(it);
    return pcm;
  }
  if (making_.contains(key)) return std::nullopt;
  const SoundKey& sound = key.sound;
  SoundSynth::Making making = synth_.Begin(sound.kind, sound.variant, sound.Seconds(), sound.loop);
  if (SoundSynth::PlayedSeconds(sound.kind, sound.Seconds(), sound.loop) > kInstantSeconds) {
    making_.emplace(key, Made{std::move(making), key.treatment});
    return std::nullopt;
  }
  making.Continue(making.Total());
  return Finish(making.Take(), key.treatment);
}

void SoundLibrary::Work(double milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(std::max(milliseconds, 0.0));
  while (!making_.empty() && (milliseconds < 0 || Clock::now() < until)) {
    const auto it = std::min_element(making_.begin(), making_.end(), [](const auto& a, const auto& b) {
      return a.second.making.Total() - a.second.making.Made() < b.second.making.Total() - b.second.making.Made();
    });
    Made& made = it->second;
    if (!made.making.Continue(milliseconds < 0 ? made.making.Total() : kPieceSamples)) continue;
    ready_.emplace(it->first, Finish(made.making.Take(), made.treatment));
    making_.erase(it);
  }
}

}  // namespace sound
