// Makes every sound of the game by code: the cue's kind picks the recipe, its variant the variation of
// it, its length the duration.
#pragma once

#include <cstdint>
#include <vector>

#include "scenes/present/CueKind.h"

namespace sound {

struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;  // mono
};

class SoundSynth {
 public:
  // A looping sound is made as a segment this long whose end runs into its start: its length only says
  // when a loop would end, and a looping source never ends by itself.
  static constexpr double kLoopSeconds = 12.0;

  explicit SoundSynth(int sampleRate = 22050) : sampleRate_(sampleRate) {}

  // `seconds` <= 0 takes the kind's natural length. The same kind and variant give the same sound.
  Pcm Make(present::CueKind kind, int variant, double seconds) const;
  // What a cue plays: the whole sound once, or a seamless loop segment (at most kLoopSeconds).
  std::vector<std::int16_t> Samples(present::CueKind kind, int variant, double seconds, bool loop) const;
  static double NaturalLength(present::CueKind kind);
  int SampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
};

}  // namespace sound
