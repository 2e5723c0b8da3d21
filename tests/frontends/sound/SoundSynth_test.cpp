// The synthesized sounds: a recipe for every kind of cue, the cue's length, the same sound every time, the
// scares the loudest things in a night, and what the player must hear where a phone's speaker plays.
#include "frontends/sound/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/frontends/sound/SoundMeter.h"

namespace {

using present::CueKind;
using sound::SoundSynth;


// Renders cues through SoundSynth at 8000 or 22050 samples a second and checks the 16-bit samples
// that come back: their number, whether they repeat, how loud they are and where their energy
// lies. Make takes a kind, a variant and a length in seconds; Samples also takes whether the sound
// loops; Begin does the same work in pieces. The level tests take their input from Sound and
// NightsBed, which fix the variant at 0 and the rate at kRate, and measure it with the helpers of
// SoundMeter.h.
TEST(SoundSynthTest, ASoundLastsAsLongAsItsCueSaysAndItsNaturalLengthWhenItSaysNothing) {
  const SoundSynth synth(22050);
  // 1.5 s x 22050 samples a second = 33075.
  EXPECT_EQ(synth.Make(CueKind::DogBark, 0, 1.5).samples.size(), 33075u);
  // A length of 0 stands for the kind's natural length. The cast cuts the product down to a whole
  // sample, so the synth has to round the same way.
  EXPECT_EQ(synth.Make(CueKind::Scream, 0, 0).samples.size(),
            static_cast<std::size_t>(SoundSynth::NaturalLength(CueKind::Scream) * 22050));
}

TEST(SoundSynthTest, TheSameCueGivesTheSameSoundAndAnotherVariantAnotherSound) {
  const SoundSynth synth(22050);
  const auto a = synth.Make(CueKind::Voice, 1, 2).samples;
  EXPECT_EQ(a, synth.Make(CueKind::Voice, 1, 2).samples);
  // The variant alone differs here, so it has to reach the samples of a voice and of a menu track
  // alike.
  EXPECT_NE(a, synth.Make(CueKind::Voice, 2, 2).samples);
  EXPECT_NE(synth.Make(CueKind::MenuTrack, 1, 2).samples, synth.Make(CueKind::MenuTrack, 2, 2).samples);
}

TEST(SoundSynthTest, EveryKindIsAudibleAndNeverClips) {
  const SoundSynth synth(22050);
  // Relies on the kinds being numbered from 0 without gaps, so a kind added inside that range is
  // tested with no change here.
  for (int k = 0; k < present::kCueKindCount; ++k) {
    const auto kind = static_cast<CueKind>(k);
    const auto samples = synth.Make(kind, 1, 1.0).samples;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Against a 16-bit maximum of 32767, 500 is about 1.5 % and 26000 about 79 %, which leaves
    // headroom for mixing with other sounds.
    EXPECT_GT(peak, 500) << "kind " << k;
    EXPECT_LE(peak, 26000) << "kind " << k;
  }
}

TEST(SoundSynthTest, ARunawayLengthIsCappedInsteadOfFillingTheMemory) {
  const SoundSynth synth(8000);
  // Uncapped, 1e9 s at 8000 samples a second would be 8e12 samples; the cap of 600 s leaves
  // 4,800,000.
  EXPECT_EQ(synth.Make(CueKind::Ambience, 0, 1e9).samples.size(), 600u * 8000u);
}

TEST(SoundSynthTest, ASoundThatPlaysOnceIsMadeAtItsFullLength) {
  const SoundSynth synth(8000);
  // With the loop argument false the sound is not cut to a loop's segment: 14 s gives all 112000
  // samples.
  EXPECT_EQ(synth.Samples(CueKind::WinMusic, 0, 14.0, false).size(), 14u * 8000u);
}

TEST(SoundSynthTest, ALoopIsAShortSegmentWhoseEndRunsIntoItsStart) {
  const SoundSynth synth(8000);
  const auto loop = synth.Samples(CueKind::Ambience, 0, 64.0, true);
  EXPECT_EQ(loop.size(), static_cast<std::size_t>(SoundSynth::kLoopSeconds * 8000));
  // The last sample leads into the first without a jump bigger than the sound's own steps.
  int biggestStep = 0;
  // Starts at 1 because each step needs the sample before it. The differences are taken as int, so
  // two samples far apart cannot overflow.
  for (std::size_t i = 1; i < loop.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
  // Looping puts the first sample right after the last, so that seam is held to the sound's own
  // largest step, not to a fixed number that would depend on its loudness.
  EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep);
}

TEST(SoundSynthTest, AShortLoopKeepsItsOwnLength) {
  const SoundSynth synth(8000);
  // 1.5 s x 8000 = 12000: kLoopSeconds is an upper limit, and a shorter loop is not stretched to
  // it.
  EXPECT_EQ(synth.Samples(CueKind::DogBark, 0, 1.5, true).size(), 12000u);
}

// What a backend reads to know whether a sound is quick to make: a cue of no length plays for the kind's
// natural length, a loop of no length for a whole segment.
TEST(SoundSynthTest, ASoundPlaysForItsCuesLengthElseItsNaturalLengthAndALoopForAtMostOneSegment) {
  // `seconds` is what the cue asks for, 0 meaning nothing; `played` is the length expected back.
  struct Case {
    CueKind kind;
    double seconds;
    bool loop;
    double played;
  };
  // The order of the rules shows in the extremes: 1e9 s played once stops at 600, while a looping
  // Click of no length gets the whole segment instead of its own natural length.
  for (const Case& c : {Case{CueKind::DogBark, 1.5, false, 1.5},
                        Case{CueKind::MenuTrack, 0.0, false, SoundSynth::NaturalLength(CueKind::MenuTrack)},
                        Case{CueKind::Ambience, 1e9, false, 600.0}, Case{CueKind::DogBark, 1.5, true, 1.5},
                        Case{CueKind::Ambience, 64.0, true, SoundSynth::kLoopSeconds},
                        Case{CueKind::Click, 0.0, true, SoundSynth::kLoopSeconds}})
    EXPECT_DOUBLE_EQ(SoundSynth::PlayedSeconds(c.kind, c.seconds, c.loop), c.played)
        << static_cast<int>(c.kind) << " " << c.seconds << (c.loop ? " loop" : "");
}

// High enough to hold frequencies up to 11025 Hz, half the rate.
constexpr int kRate = 22050;

std::vector<std::int16_t> Sound(CueKind kind) {
  return SoundSynth(kRate).Make(kind, 0, SoundSynth::NaturalLength(kind)).samples;
}

// What a night plays under everything, at its sources' full volume: the wind and the generator's hum.
std::vector<std::int16_t> NightsBed() {
  // Mix repeats the shorter sound under the longer one, so the 4 s hum runs on beneath the wind
  // for the wind's whole segment.
  const SoundSynth synth(kRate);
  return sound_test::Mix(synth.Samples(CueKind::Ambience, 0, 64, true),
                         synth.Samples(CueKind::GeneratorHum, 0, 4, true));
}

// No kind here may also stand in kNightSounds, since a scare cannot be 3 dB above itself.
constexpr CueKind kScares[] = {CueKind::Scream,        CueKind::VarnokScream,  CueKind::JohnScream,
                               CueKind::QuorrinScream, CueKind::DominikScream, CueKind::EntityScream};

// Everything else a night plays.
constexpr CueKind kNightSounds[] = {
    CueKind::GeneratorHum,   CueKind::Ambience,   CueKind::CameraClick,   CueKind::CameraLag,
    CueKind::Static,         CueKind::LampClick,  CueKind::DogBark,       CueKind::FamilyCall,
    CueKind::DoorLeft,       CueKind::DoorRight,  CueKind::VarnokSteps,   CueKind::ThinBreath,
    CueKind::ThinLeave,      CueKind::QuorrinHum, CueKind::DominikRise,   CueKind::JohnCreak,
    CueKind::ImportantKnock, CueKind::KillSting,  CueKind::EventAnnounce, CueKind::WinMusic,
};

// What tells the player something: the devices, the enemies' signs and the scares.
constexpr CueKind kCuesThatMatter[] = {
    CueKind::GeneratorHum,   CueKind::CameraLag,  CueKind::DogBark,       CueKind::FamilyCall,
    CueKind::DoorLeft,       CueKind::DoorRight,  CueKind::VarnokSteps,   CueKind::ThinBreath,
    CueKind::ThinLeave,      CueKind::QuorrinHum, CueKind::DominikRise,   CueKind::JohnCreak,
    CueKind::ImportantKnock, CueKind::Scream,     CueKind::KillSting,     CueKind::EventAnnounce,
    CueKind::VarnokScream,   CueKind::JohnScream, CueKind::QuorrinScream, CueKind::DominikScream,
    CueKind::EntityScream,
};

TEST(SoundLevels, EveryScareIsTenDecibelsAboveTheNightsBedAndLouderThanAnythingElseInTheNight) {
  const double bed = sound_test::LevelDb(NightsBed());
  // Below any sound that is not silent throughout almost its whole length: samples of just one
  // step, 1 / 32768, already measure about -90 dB.
  double loudest = -100;
  for (CueKind kind : kNightSounds) loudest = std::max(loudest, sound_test::LevelDb(Sound(kind)));
  for (CueKind scare : kScares) {
    const double level = sound_test::LevelDb(Sound(scare));
    // 10 dB is about 3.2 times the root mean square, and the 3 dB below about 1.4 times.
    EXPECT_GE(level, bed + 10.0) << "kind " << static_cast<int>(scare);
    EXPECT_GE(level, loudest + 3.0) << "kind " << static_cast<int>(scare);
  }
}

TEST(SoundLevels, EverySoundThatMattersHasMostOfItsEnergyWhereAPhonesSpeakerPlays) {
  // The spectrum ends below half the rate, so kRate as the upper bound simply means everything
  // from 300 Hz up.
  for (CueKind kind : kCuesThatMatter)
    EXPECT_GE(sound_test::ShareBetween(Sound(kind), kRate, 300, kRate), 0.5)
        << "kind " << static_cast<int>(kind);
}

TEST(SoundLevels, TheGeneratorKeepsItsLowHumForHeadphones) {
  // The hum also has to pass the test above, so at least half its energy lies from 300 Hz up and
  // at least 15 % below 100 Hz, leaving at most 35 % in between.
  EXPECT_GE(sound_test::ShareBetween(Sound(CueKind::GeneratorHum), kRate, 0, 100), 0.15);
}

}  // namespace

TEST(SoundSynthTest, ASoundMadeInPiecesIsTheSoundMadeAtOnce) {
  const SoundSynth synth(8000);
  struct Case {
    CueKind kind;
    double seconds;
    bool loop;
  };
  for (const Case& c : {Case{CueKind::MenuTrack, 3.3, false}, Case{CueKind::Ambience, 64.0, true},
                        Case{CueKind::DogBark, 0.0, false}}) {
    // The making is bound to its kind, variant, length and loop here; Continue then takes nothing
    // but the size of the next piece.
    SoundSynth::Making making = synth.Begin(c.kind, 2, c.seconds, c.loop);
    std::size_t pieces = 0;
    // Continue answers true once the sound is complete. The 3.3 s menu track has 26400 samples, so
    // at most 26 calls may leave it unfinished.
    while (!making.Continue(1000)) {
      ++pieces;
      EXPECT_EQ(making.Made(), pieces * 1000u);
    }
    EXPECT_TRUE(making.Done());
    // Guards the test itself: a sound finished within one or two calls would hardly exercise
    // carrying on from where the last piece stopped.
    EXPECT_GT(pieces, 1u);
    EXPECT_EQ(making.Take(), synth.Samples(c.kind, 2, c.seconds, c.loop)) << static_cast<int>(c.kind);
  }
}
