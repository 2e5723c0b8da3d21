// The synthesized sounds: the right recipe by name, the clip's length, the same sound every time.
#include "frontends/desktop/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using desktop::ClassifySound;
using desktop::SoundKind;
using desktop::SoundSynth;

// Checks the sounds that are computed from a clip's name instead of loaded. ClassifySound turns
// the name into a kind, and the table of names and kinds below runs as one test per row. The later
// tests call Make with a name and a length in seconds and look at the sample count, the
// repeatability and the loudness.
struct KindCase {
  const char* name;
  SoundKind kind;
};

class ClassifySoundTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClassifySoundTest, NamesPickTheirRecipe) {
  EXPECT_EQ(ClassifySound(GetParam().name), GetParam().kind);
}

// GeneratorHum and QuorrinHum share an ending but not a recipe, and JohnCreak is a door, so a
// change to the name matching has to keep such cases apart.
INSTANTIATE_TEST_SUITE_P(
    GameClips, ClassifySoundTest,
    ::testing::Values(
        KindCase{"Night/GeneratorHum", SoundKind::Hum}, KindCase{"Night/DogBark", SoundKind::Bark},
        KindCase{"Night/FamilyCall", SoundKind::Call}, KindCase{"Night/DoorLeft", SoundKind::Door},
        KindCase{"Night/JohnCreak", SoundKind::Door}, KindCase{"Night/VarnokSteps", SoundKind::Steps},
        KindCase{"Night/ImportantKnock", SoundKind::Knock}, KindCase{"Night/CameraClick", SoundKind::Click},
        KindCase{"Night/CameraLag", SoundKind::Glitch}, KindCase{"Night/Static", SoundKind::Glitch},
        KindCase{"Night/Scream", SoundKind::Scream}, KindCase{"Night/KillSting", SoundKind::Sting},
        KindCase{"Night/ThinBreath", SoundKind::Breath}, KindCase{"Night/WinMusic", SoundKind::WinMusic},
        KindCase{"Night/Ambience", SoundKind::Ambience}, KindCase{"Menu/Track 2", SoundKind::MenuTrack},
        KindCase{"Voice/voice 3", SoundKind::Voice}, KindCase{"Night/QuorrinHum", SoundKind::Spawn},
        KindCase{"Beep", SoundKind::Tone}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in these names, so Menu/Track 2 becomes
      // Menu_Track_2. Two clips must not end up with the same result.
      std::string name = info.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

TEST(SoundSynthTest, AClipLastsAsLongAsItSaysAndItsNaturalLengthWhenItSaysNothing) {
  const SoundSynth synth(22050);
  // 1.5 seconds at 22050 samples per second are 33075 samples.
  EXPECT_EQ(synth.Make("Night/DogBark", 1.5).samples.size(), 33075u);
  // A length of 0 asks for the natural length of the kind.
  EXPECT_EQ(synth.Make("Night/Scream", 0).samples.size(),
            static_cast<std::size_t>(SoundSynth::NaturalLength(SoundKind::Scream) * 22050));
}

TEST(SoundSynthTest, TheSameNameGivesTheSameSoundAndOtherNamesOtherSounds) {
  const SoundSynth synth(22050);
  const auto a = synth.Make("Voice/voice 1", 2).samples;
  // Any noise in a recipe has to come out the same on each call, or this comparison of whole
  // sample lists fails.
  EXPECT_EQ(a, synth.Make("Voice/voice 1", 2).samples);
  EXPECT_NE(a, synth.Make("Voice/voice 2", 2).samples);
}

TEST(SoundSynthTest, EverySoundIsAudibleAndNeverClips) {
  const SoundSynth synth(22050);
  for (const char* name :
       {"Night/GeneratorHum", "Night/DogBark", "Night/FamilyCall", "Night/DoorLeft", "Night/VarnokSteps",
        "Night/ImportantKnock", "Night/CameraClick", "Night/CameraLag", "Night/Scream", "Night/KillSting",
        "Night/ThinBreath", "Night/WinMusic", "Night/Ambience", "Menu/Track", "Voice/voice 4",
        "Night/QuorrinHum", "Beep"}) {
    const auto samples = synth.Make(name, 1.0).samples;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 500) << name;
    // The 16 bit limit is 32767, so a peak of 26000 leaves about a fifth of the range free.
    EXPECT_LE(peak, 26000) << name;
  }
}

TEST(SoundSynthTest, ARunawayLengthIsCappedInsteadOfFillingTheMemory) {
  const SoundSynth synth(8000);
  // The cap is 600 seconds, here 4.8 million samples; the length asked for would need 8 trillion.
  EXPECT_EQ(synth.Make("Night/Ambience", 1e9).samples.size(), 600u * 8000u);
}

TEST(SoundSynthTest, MusicGoesToTheMusicGroupAndTheRestToEffects) {
  EXPECT_TRUE(desktop::IsMusic(SoundKind::MenuTrack));
  EXPECT_TRUE(desktop::IsMusic(SoundKind::WinMusic));
  EXPECT_TRUE(desktop::IsMusic(SoundKind::Ambience));
  EXPECT_FALSE(desktop::IsMusic(SoundKind::Scream));
}

}  // namespace
