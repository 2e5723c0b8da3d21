// Makes every sound of the game by code: the cue's kind picks the recipe, its variant the variation of
// it, its length the duration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "scenes/present/CueKind.h"

namespace sound {

struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;  // mono
};

class SoundSynth {
 public:
  class Making;

  // A looping sound is made as a segment this long whose end runs into its start: its length only says
  // when a loop would end, and a looping source never ends by itself.
  static constexpr double kLoopSeconds = 12.0;

  explicit SoundSynth(int sampleRate = 22050) : sampleRate_(sampleRate) {}

  // `seconds` <= 0 takes the kind's natural length. The same kind and variant give the same sound.
  Pcm Make(present::CueKind kind, int variant, double seconds) const;
  // What a cue plays: the whole sound once, or a seamless loop segment (at most kLoopSeconds).
  std::vector<std::int16_t> Samples(present::CueKind kind, int variant, double seconds, bool loop) const;
  // The same sound as Samples gives, made a piece at a time (see Making).
  Making Begin(present::CueKind kind, int variant, double seconds, bool loop) const;
  static double NaturalLength(present::CueKind kind);
  // How long the sound that Samples makes for a cue plays through once: its own length or the kind's
  // natural one, a loop's segment without the fade that joins its end to its start.
  static double PlayedSeconds(present::CueKind kind, double seconds, bool loop);
  int SampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
};

// A sound being made a piece at a time, so a frontend without threads (the page) can spread a long one
// over its frames: the pieces together are exactly what SoundSynth::Samples makes at once.
class SoundSynth::Making {
 public:
  Making(Making&&) noexcept;
  Making& operator=(Making&&) noexcept;
  ~Making();

  // Makes up to `count` more samples; true once the sound is whole.
  bool Continue(std::size_t count);
  bool Done() const;
  // How many samples the whole sound has, and how many are made.
  std::size_t Total() const;
  std::size_t Made() const;
  // The whole sound, once Done; the making is empty after it.
  std::vector<std::int16_t> Take();

 private:
  friend class SoundSynth;
  struct State;
  explicit Making(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace sound
