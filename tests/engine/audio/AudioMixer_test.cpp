// Tests of the audio mixer's decibel parameters.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "engine/ModelTestWorld.h"

namespace engine {
namespace {

// Sets named mixer parameters in decibels and checks the stored value and the linear gain that
// comes from it. Stored values stay within -80 to 20 dB, and the bottom of that range counts as
// silence, a gain of exactly 0. The fixture makes its mixer on first use and keeps it for the rest
// of the test.
class AudioMixerTest : public enginetest::ModelTestWorld {
 protected:
  AudioMixer& mixer() {
    if (!mixer_) mixer_ = &Make("mixer").AddComponent<AudioMixer>();
    return *mixer_;
  }
  AudioMixer* mixer_ = nullptr;
};

struct StoredCase {
  float given;
  float stored;
};
void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.given << " dB";
}
class MixerStored : public AudioMixerTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(MixerStored, AParameterIsStoredWithinTheMixersRange) {
  mixer().SetFloat("Music", GetParam().given);
  ASSERT_TRUE(mixer().GetFloat("Music").has_value());
  EXPECT_FLOAT_EQ(*mixer().GetFloat("Music"), GetParam().stored);
}

// NaN needs a case of its own: it fails every comparison, so a plain clamp could let it through.
// It must end up at the silent end, not the loud one.
INSTANTIATE_TEST_SUITE_P(Levels, MixerStored,
                         ::testing::Values(StoredCase{0.0f, 0.0f}, StoredCase{-6.02f, -6.02f},
                                           StoredCase{-80.0f, -80.0f}, StoredCase{-200.0f, -80.0f},
                                           StoredCase{-std::numeric_limits<float>::infinity(), -80.0f},
                                           StoredCase{std::numeric_limits<float>::quiet_NaN(), -80.0f},
                                           StoredCase{50.0f, 20.0f}));

TEST_F(AudioMixerTest, AVolumeOfZeroFromTheLogarithmFormulaIsStoredAsSilence) {
  // log10(0) is minus infinity and stays so when multiplied by 20, so a volume slider at zero
  // hands the mixer this value.
  mixer().SetFloat("Sounds", 20.0f * std::log10(0.0f));
  EXPECT_EQ(mixer().GetFloat("Sounds"), -80.0f);
  EXPECT_EQ(mixer().Gain("Sounds"), 0.0f);
}

TEST_F(AudioMixerTest, AParameterNeverSetHasNoValueAndFullGain) {
  EXPECT_FALSE(mixer().GetFloat("Voice").has_value());
  EXPECT_EQ(mixer().Gain("Voice"), 1.0f);
}

TEST(AudioMixer, LinearVolumesConvertToDecibelsAndBack) {
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1.0f), 0.0f);
  EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
  // 20 * log10(0.0001) is 20 * -4 = -80, exactly the floor. Zero and negative volumes have no
  // finite logarithm and get the same floor.
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0001f), -80.0f);
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(-1.0f), -80.0f);
  EXPECT_NEAR(AudioMixer::DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);
  // The way back is not an exact inverse at the floor: -80 dB gives 0, not 0.0001.
  EXPECT_EQ(AudioMixer::DecibelsToLinear(-80.0f), 0.0f);
}

}  // namespace
}  // namespace engine
