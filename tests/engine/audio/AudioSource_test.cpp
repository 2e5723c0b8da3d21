// Tests of audio sources: the playing state follows the clip's length on real time and the audio pause.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/ModelTestWorld.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

// Plays sources in a simulated world whose clock the tests advance by hand, and checks when they
// stop. A typical test makes a source on a fresh object, calls Play, runs the clock up to or past
// the clip's end and reads isPlaying(). Where the state between two frames matters, a callback
// booked with AtRealTime reads it at that instant. Play comes before the booking in those tests,
// because the order of events due together is part of what they check.
class AudioSourceTest : public enginetest::ModelTestWorld {
 protected:
  AudioSource& Source(double clipSeconds) {
    return Make("speaker").AddComponent<AudioSource>(AudioClip::Make("clip", Seconds(clipSeconds)));
  }
  // Advances in frames until the source stops, returning the real time it stopped at.
  double StopTime(AudioSource& source, double limit, double frame) {
    const Duration step = Seconds(frame);
    while (source.isPlaying() && world.RealTime() < Seconds(limit)) {
      const double before = RealNow();
      world.Advance(step);
      if (!source.isPlaying()) return before;
    }
    return -1;
  }
};

TEST_F(AudioSourceTest, ASourcePlaysForItsClipsLength) {
  AudioSource& source = Source(2.0);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // Stops one 0.1 s frame short of the 2 s end; the next Run covers that frame.
  Run(1.9, 0.1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 1.9f, 1e-5f);
  Run(0.1, 0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheEndComesAtItsExactTimeWhateverTheFrameLength) {
  // With 0.5 s frames the end at 1.25 s falls inside the frame from 1.0 to 1.5, so looking only
  // after each frame would miss its exact time.
  for (double frame : {1.0 / 30.0, 1.0 / 144.0, 0.5}) {
    AudioSource& source = Source(1.25);
    source.Play();
    const Duration started = world.RealTime();
    bool endedInTime = false;
    // One tick before the end the clip must still be playing.
    world.AtRealTime(started + Seconds(1.25) - Duration{1}, [&] { endedInTime = source.isPlaying(); });
    bool over = false;
    // Due at the same instant as the clip's end but booked after Play, so the end must be handled
    // first.
    world.AtRealTime(started + Seconds(1.25), [&] { over = !source.isPlaying(); });
    Run(2.0, frame);
    EXPECT_TRUE(endedInTime) << frame;
    EXPECT_TRUE(over) << frame;
  }
}

TEST_F(AudioSourceTest, TheGamesTimeScaleDoesNotSlowSound) {
  AudioSource& source = Source(1.0);
  // Stops game time altogether, so only real time can bring the clip to its end.
  world.SetTimeScale(0.0f);
  source.Play();
  Run(1.0, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PausingAllAudioKeepsASourcePlayingAndFreezesItsTime) {
  AudioSource& source = Source(2.0);
  source.Play();
  Run(0.5);
  world.platform().SetAudioPaused(true);
  Run(10.0, 0.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
  world.platform().SetAudioPaused(false);
  // The 10 s under pause do not count: 0.5 + 1.4 = 1.9 s played, still short of 2. The next 0.2 s
  // pass the end.
  Run(1.4, 0.1);
  EXPECT_TRUE(source.isPlaying());
  Run(0.2, 0.1);
  EXPECT_FALSE(source.isPlaying());
}

// The sound's pause moves a clip's end, and keeps its turn: an event booked after the clip began, for the
// moment the clip ends, still finds it ended.
TEST_F(AudioSourceTest, APauseOfTheSoundKeepsTheEndInItsTurnAmongTheEventsDueWithIt) {
  for (const bool pause : {false, true}) {
    AudioSource& source = Source(1.0);
    source.Play();
    // With the pause, 0.5 s played, 5 s paused and 0.5 s left put the end at 6.0 s. The callback
    // is booked for then before the pause begins.
    const Duration end = world.RealTime() + Seconds(pause ? 6.0 : 1.0);
    // Stays empty if the callback never runs, which a plain bool would hide.
    std::optional<bool> playingThen;
    world.AtRealTime(end, [&] { playingThen = source.isPlaying(); });
    Run(0.5);
    if (pause) {
      world.platform().SetAudioPaused(true);
      Run(5.0, 0.5);
      world.platform().SetAudioPaused(false);
    }
    Run(1.0, 0.25);
    ASSERT_TRUE(playingThen);
    EXPECT_FALSE(*playingThen) << (pause ? "paused" : "not paused");
  }
}

TEST_F(AudioSourceTest, ASourceStartedWhileAudioIsPausedWaitsForTheResume) {
  world.platform().SetAudioPaused(true);
  AudioSource& source = Source(1.0);
  source.Play();
  Run(5.0, 0.5);
  EXPECT_TRUE(source.isPlaying());
  world.platform().SetAudioPaused(false);
  // None of the clip was used up during the pause, so it takes its full second from here.
  Run(1.0, 0.5);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaying) {
  AudioSource& source = Source(5.0);
  source.Play();
  Run(1.0);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Runs past 5 s, where the clip would have ended by itself.
  Run(10.0, 0.5);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsTheClipOver) {
  AudioSource& source = Source(1.0);
  source.Play();
  Run(0.75, 0.25);
  source.Play();
  // Now 1.5 s after the first Play, past the end that start had set; the restart must have
  // cancelled it. The new end is at 1.75 s.
  Run(0.75, 0.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.PlayCount(), 2u);
  Run(0.25, 0.25);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
  AudioSource& source = Source(1.0);
  source.loop = true;
  source.Play();
  Run(10.0, 0.5);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileDisabledNothingPlays) {
  AudioSource& empty = Make("empty").AddComponent<AudioSource>();
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  AudioSource& disabled = Source(1.0);
  disabled.SetEnabled(false);
  disabled.Play();
  EXPECT_FALSE(disabled.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingASourceStopsIt) {
  AudioSource& a = Source(5.0);
  a.Play();
  // The clock does not move in this test, so the stop must take effect within the call itself.
  a.SetEnabled(false);
  EXPECT_FALSE(a.isPlaying());
  AudioSource& b = Source(5.0);
  b.Play();
  b.gameObject().SetActive(false);
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(AudioSourceTest, ASourceThatPlaysOnAwakeStartsWhenItsObjectComesToLife) {
  world.scenes().Register("Ambience", [](Scene& scene) {
    auto& source =
        scene.CreateObject("ambience").AddComponent<AudioSource>(AudioClip::Make("hum", Seconds(30)));
    // Set after AddComponent, so the source has to read it later than that call.
    source.playOnAwake = true;
  });
  world.scenes().LoadNow("Ambience");
  AudioSource* source = scene().FindComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject().SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // One start came from loading the scene and one from activating the object again.
  EXPECT_EQ(source->PlayCount(), 2u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOnePlaying) {
  AudioSource& source = Source(5.0);
  source.Play();
  source.SetClip(AudioClip::Make("other", Seconds(1)));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip->name, "other");
}

TEST_F(AudioSourceTest, AZeroLengthClipEndsInTheNextStep) {
  AudioSource& source = Source(0.0);
  source.Play();
  // Even with no length, the end waits for the clock to move; Play does not handle it.
  EXPECT_TRUE(source.isPlaying());
  world.Advance(Seconds(0.01));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheVolumeStaysBetweenZeroAndOne) {
  AudioSource& source = Source(1.0);
  source.SetVolume(1.5f);
  EXPECT_EQ(source.volume, 1.0f);
  source.SetVolume(-0.5f);
  EXPECT_EQ(source.volume, 0.0f);
  // NaN fails every ordered comparison, so a plain clamp could let it through; it must become
  // silence.
  source.SetVolume(std::nanf(""));
  EXPECT_EQ(source.volume, 0.0f);
}

TEST_F(AudioSourceTest, ADestroyedSourceNoLongerHearsTheAudioPause) {
  AudioSource& source = Source(3.0);
  source.Play();
  Destroy(source.gameObject());
  // Gives the destruction frames to complete in. The reference must not be used from here on.
  Run(0.1);
  world.platform().SetAudioPaused(true);
  world.platform().SetAudioPaused(false);
  // Runs past the 3 s clip's end as well, so an end still booked for the destroyed source would
  // come due.
  Run(5.0, 0.5);
  // There is no state left to read: the test passes if the pause, the resume and the run finish
  // without a crash.
  SUCCEED();
}

}  // namespace
}  // namespace engine
