// The samples a clip plays: its whole length once, or a seamless segment when it loops.
#include "frontends/desktop/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using desktop::SoundBank;
using desktop::SoundSynth;

TEST(SoundBankTest, AClipThatPlaysOnceIsMadeAtItsFullLength) {
  const SoundSynth synth(8000);
  EXPECT_EQ(SoundBank::Samples(synth, "Night/WinMusic", 14.0, false).size(), 14u * 8000u);
}

TEST(SoundBankTest, ALoopIsAShortSegmentWhoseEndRunsIntoItsStart) {
  const SoundSynth synth(8000);
  const auto loop = SoundBank::Samples(synth, "Night/Ambience", 64.0, true);
  EXPECT_EQ(loop.size(), static_cast<std::size_t>(SoundBank::kLoopSeconds * 8000));
  // The last sample leads into the first without a jump bigger than the sound's own steps.
  int biggestStep = 0;
  for (std::size_t i = 1; i < loop.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
  EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep);
}

TEST(SoundBankTest, AShortLoopKeepsItsOwnLength) {
  const SoundSynth synth(8000);
  EXPECT_EQ(SoundBank::Samples(synth, "Night/DogBark", 1.5, true).size(), 12000u);
}

}  // namespace
