// Mixer parameters, kept finite.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::SetFloat(std::string_view name, float decibels) {
  // NaN is tested first because std::clamp would let it through, every comparison with it being
  // false.
  const float stored = std::isnan(decibels) ? kMinDecibels : std::clamp(decibels, kMinDecibels, kMaxDecibels);
  if (auto it = parameters_.find(name); it != parameters_.end()) {
    it->second = stored;
  } else {
    parameters_.emplace(std::string(name), stored);
  }
  // Counts each call, even one that stores the value already there.
  ++changes_;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return it->second;
}

float AudioMixer::Gain(std::string_view name) const {
  const auto value = GetFloat(name);
  return value ? DecibelsToLinear(*value) : 1.0f;
}

float AudioMixer::LinearToDecibels(float linear) {
  // The negated test also catches NaN, along with zero and negative volumes that have no
  // logarithm; 0.5 gives about -6 dB.
  if (!(linear > 0.0f)) return kMinDecibels;
  return std::clamp(20.0f * std::log10(linear), kMinDecibels, kMaxDecibels);
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // The floor becomes true silence, where the formula would give 0.0001 for -80 dB.
  if (std::isnan(decibels) || decibels <= kMinDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace engine
