// A night's sound mixed headlessly, as the player hears it: stereo at 48 kHz, the same every time, placed
// (the left door on the left), and loud where it must be: the cues the player acts on over the bed, the
// scream the loudest moment, no sample clipped.
#include "frontends/sound/NightMix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "frontends/sim/HeadlessRun.h"
#include "tests/frontends/sound/MixMeter.h"
#include "tests/game/TestFolder.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using sound::NightMix;
using sound_test::MixMeter;

// The browser build plays on WebAudio, which mixes in the browser: there is no loopback to measure.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_LOOPBACK() GTEST_SKIP() << "no loopback device in the browser build: WebAudio mixes there"
#else
#define SKIP_WITHOUT_LOOPBACK() (void)0
#endif

// A headless run of `scene` with its sound mixed.
std::vector<float> MixOf(const std::string& scene, std::uint64_t seed, double until) {
  std::unique_ptr<NightMix> mix;
  RunOptions run;
  run.scene = scene;
  run.seed = seed;
  run.until = until;
  run.keepLines = false;
  run.afterFrame = [&mix](engine::World& world) {
    if (!mix) mix = std::make_unique<NightMix>(world);
    mix->Frame();
  };
  HeadlessRun::Run(run);
  EXPECT_TRUE(mix && mix->Open()) << "OpenAL Soft's loopback device";
  return mix ? mix->Samples() : std::vector<float>{};
}

// The still night with its mix, for a moment set up by hand.
struct MixedStillNight {
  MixedStillNight() : mix(scene.night.world) { mix.Frame(); }
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      scene.night.world.Advance(engine::Seconds(1.0 / 60));
      mix.Frame();
    }
  }
  present_test::StillNightScene scene;
  NightMix mix;
};

TEST(NightMix, IsStereoAt48kHzAndTheSameRunGivesTheSameMix) {
  SKIP_WITHOUT_LOOPBACK();
  const std::vector<float> first = MixOf("Night1", 3, 6.0);
  EXPECT_EQ(first.size(), 6u * 48000u * 2u);
  EXPECT_EQ(first, MixOf("Night1", 3, 6.0));
  EXPECT_GT(MixMeter(first).Rms(0, 6).left, 1e-3) << "the night's bed is heard";
}

TEST(NightMix, WritesA16BitStereoWaveFileAt48kHz) {
  SKIP_WITHOUT_LOOPBACK();
  MixedStillNight night;
  night.Advance(0.5);
  gametest::TestFolder folder("night-mix");
  const std::string path = folder.path() + "/mix.wav";
  ASSERT_EQ(night.mix.Write(path), "");
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GE(file.size(), 44u);
  const auto u16 = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(file[at])) |
                                                 static_cast<unsigned>(static_cast<unsigned char>(file[at + 1])) << 8; };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_EQ(file.substr(0, 4), "RIFF");
  EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1u) << "PCM";
  EXPECT_EQ(u16(22), 2u) << "stereo";
  EXPECT_EQ(u32(24), 48000u);
  EXPECT_EQ(u16(34), 16u);
  EXPECT_EQ(u32(40), night.mix.Samples().size() * 2);
}

// Night 1, seed 3, the lamp off and nobody answering: Varnok turns up on camera 5 at 28 s (his steps,
// 2.5 s), Thin Brutan comes in at 35 s and screams in the player's face at 47 s.
constexpr double kStepsAt = 28.0, kStepsSeconds = 2.5, kScreamAt = 47.0;
// Left alone, Varnok kills the player at 103 s; the kill screen stays up from then on.
constexpr double kKillAt = 103.0;

// What a door adds to the mix is the difference of the same moment with and without it: the rest of the
// mix is the same sample for sample. The player must hear a door over the night's bed where a phone plays.
TEST(NightMix, TheLeftDoorIsHeardOnTheLeftAndTheRightDoorOnTheRightOverTheBed) {
  SKIP_WITHOUT_LOOPBACK();
  const double bed = MixMeter(MixOf("Night1", 3, kStepsAt)).BandLevelDb(20.0, kStepsAt);
  for (const auto& [door, left] : {std::pair{"LeftDoorSound", true}, std::pair{"RightDoorSound", false}}) {
    SCOPED_TRACE(door);
    MixedStillNight quiet, creak;
    quiet.Advance(0.5);
    creak.Advance(0.5);
    creak.scene.Object(door).GetComponent<engine::AudioSource>()->Play();
    quiet.Advance(1.2);
    creak.Advance(1.2);
    const MixMeter added(MixMeter::Difference(creak.mix.Samples(), quiet.mix.Samples()));
    const auto rms = added.Rms(0.5, 1.7);
    ASSERT_GT(rms.left + rms.right, 1e-3) << "the door is heard";
    const double leftOverRight = 20.0 * std::log10(rms.left / rms.right);
    if (left) EXPECT_GT(leftOverRight, 3.0);
    else EXPECT_LT(leftOverRight, -3.0);
    EXPECT_GE(added.BandLevelDb(0.5, 1.7) - bed, 6.0) << "door " << added.BandLevelDb(0.5, 1.7) << " dB, bed " << bed
                                                      << " dB, left over right " << leftOverRight << " dB";
  }
}

TEST(NightMix, FootstepsStandSixDecibelsOverTheBedWhereAPhonesSpeakerPlays) {
  SKIP_WITHOUT_LOOPBACK();
  const MixMeter night(MixOf("Night1", 3, kStepsAt + kStepsSeconds + 0.5));
  const double bed = night.BandLevelDb(20.0, kStepsAt);
  const double steps = night.BandLevelDb(kStepsAt, kStepsAt + kStepsSeconds);
  EXPECT_GE(steps - bed, 6.0) << "steps " << steps << " dB, bed " << bed << " dB";
  EXPECT_LT(bed, -30.0) << "the bed stays under everything";
}

TEST(NightMix, TheScreamIsTheLoudestMomentOfTheNightAndNoSampleClips) {
  SKIP_WITHOUT_LOOPBACK();
  const MixMeter night(MixOf("Night1", 3, kScreamAt + 4.0));
  const double loudest = night.LoudestAt(0.25);
  EXPECT_GE(loudest, kScreamAt - 0.1);
  EXPECT_LE(loudest, kScreamAt + 2.0);
  EXPECT_GE(night.LevelDb(kScreamAt, kScreamAt + 1.0) - night.LevelDb(40.0, kScreamAt), 10.0)
      << "the scream stands far over the breath before it";
  EXPECT_EQ(night.Clipped(), 0u);
}

TEST(NightMix, TheKillScreenHasASoundOfItsOwnWhereAPhonesSpeakerPlays) {
  SKIP_WITHOUT_LOOPBACK();
  const MixMeter night(MixOf("Night1", 3, kKillAt + 8.0));
  const double bed = night.BandLevelDb(20.0, kStepsAt);
  const double killScreen = night.BandLevelDb(kKillAt + 3.0, kKillAt + 8.0);
  EXPECT_GE(killScreen - bed, 3.0) << "kill screen " << killScreen << " dB, the night's bed " << bed << " dB";
}

}  // namespace
