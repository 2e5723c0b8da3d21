// The synthesized sounds: a recipe for every kind of cue, the cue's length, the same sound every time.
#include "frontends/sound/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using present::CueKind;
using sound::SoundSynth;

constexpr CueKind kLast = CueKind::Tone;

TEST(SoundSynthTest, ASoundLastsAsLongAsItsCueSaysAndItsNaturalLengthWhenItSaysNothing) {
  const SoundSynth synth(22050);
  EXPECT_EQ(synth.Make(CueKind::DogBark, 0, 1.5).samples.size(), 33075u);
  EXPECT_EQ(synth.Make(CueKind::Scream, 0, 0).samples.size(),
            static_cast<std::size_t>(SoundSynth::NaturalLength(CueKind::Scream) * 22050));
}

TEST(SoundSynthTest, TheSameCueGivesTheSameSoundAndAnotherVariantAnotherSound) {
  const SoundSynth synth(22050);
  const auto a = synth.Make(CueKind::Voice, 1, 2).samples;
  EXPECT_EQ(a, synth.Make(CueKind::Voice, 1, 2).samples);
  EXPECT_NE(a, synth.Make(CueKind::Voice, 2, 2).samples);
  EXPECT_NE(synth.Make(CueKind::MenuTrack, 1, 2).samples, synth.Make(CueKind::MenuTrack, 2, 2).samples);
}

TEST(SoundSynthTest, EveryKindIsAudibleAndNeverClips) {
  const SoundSynth synth(22050);
  for (int k = 0; k <= static_cast<int>(kLast); ++k) {
    const auto kind = static_cast<CueKind>(k);
    const auto samples = synth.Make(kind, 1, 1.0).samples;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 500) << "kind " << k;
    EXPECT_LE(peak, 26000) << "kind " << k;
  }
}

TEST(SoundSynthTest, ARunawayLengthIsCappedInsteadOfFillingTheMemory) {
  const SoundSynth synth(8000);
  EXPECT_EQ(synth.Make(CueKind::Ambience, 0, 1e9).samples.size(), 600u * 8000u);
}

TEST(SoundSynthTest, ASoundThatPlaysOnceIsMadeAtItsFullLength) {
  const SoundSynth synth(8000);
  EXPECT_EQ(synth.Samples(CueKind::WinMusic, 0, 14.0, false).size(), 14u * 8000u);
}

TEST(SoundSynthTest, ALoopIsAShortSegmentWhoseEndRunsIntoItsStart) {
  const SoundSynth synth(8000);
  const auto loop = synth.Samples(CueKind::Ambience, 0, 64.0, true);
  EXPECT_EQ(loop.size(), static_cast<std::size_t>(SoundSynth::kLoopSeconds * 8000));
  // The last sample leads into the first without a jump bigger than the sound's own steps.
  int biggestStep = 0;
  for (std::size_t i = 1; i < loop.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
  EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep);
}

TEST(SoundSynthTest, AShortLoopKeepsItsOwnLength) {
  const SoundSynth synth(8000);
  EXPECT_EQ(synth.Samples(CueKind::DogBark, 0, 1.5, true).size(), 12000u);
}

}  // namespace
