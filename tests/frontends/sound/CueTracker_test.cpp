// Cues into voices: a start plays, a stop silences, volumes and group volumes set the gain, a move moves,
// a sound not ready yet starts as soon as it is, the listener follows the view, and the pause holds
// everything.
#include "frontends/sound/CueTracker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using present::AudioGroup;
using present::Cue;
using present::CueEvent;
using present::CueKind;
using present::Frame;

// A backend that writes down what it was asked, and can hold a sound back as not ready.
class Recorder : public sound::VoiceBackend {
 public:
  bool Start(std::uint32_t voice, const sound::VoiceSound& sound, float gain,
             const present::Hearing& hearing) override {
    // Returns before anything is written down, so the log holds only voices that really began. One
    // kind at a time can be held back.
    if (notReady == sound.kind) return false;
    log.push_back("start " + std::to_string(voice));
    gains[voice] = gain;
    places[voice] = hearing;
    return true;
  }
  void Stop(std::uint32_t voice) override {
    log.push_back("stop " + std::to_string(voice));
    // The gain goes with the voice, while its last place stays in the map.
    gains.erase(voice);
  }
  // Leaves the log alone, so tests that compare the whole log are not disturbed by gain updates;
  // the gains are read from the map.
  void SetGain(std::uint32_t voice, float gain) override { gains[voice] = gain; }
  void Move(std::uint32_t voice, const present::Hearing& hearing) override {
    log.push_back("move " + std::to_string(voice));
    places[voice] = hearing;
  }
  // Adds an entry at every call, which lets a test count how often the listener was told.
  void Listen(const present::View& view) override { eyes.push_back(view.eye); }
  void SetPaused(bool paused) override { log.push_back(paused ? "pause" : "resume"); }

  std::vector<std::string> log;
  std::map<std::uint32_t, float> gains;
  std::map<std::uint32_t, present::Hearing> places;
  std::vector<engine::Vec3> eyes;
  CueKind notReady = CueKind::None;
};

// A start cue at full volume among the sounds unless told otherwise. Its hearing keeps the
// default; a test that needs a place sets it afterwards.
Cue Start(std::uint32_t source, CueKind kind, float volume = 1.0f, AudioGroup group = AudioGroup::Sounds) {
  return {CueEvent::Start, source, kind, group, volume, 1.0f};
}

// One Apply is one frame. The cues are replaced each time, so a start is not repeated by the next
// frame, but group volumes, view and pause stay as last set. GoogleTest builds a new fixture for
// every test, so no voice carries over.
class CueTrackerTest : public ::testing::Test {
 protected:
  void Apply(std::vector<Cue> cues) {
    frame.cues = std::move(cues);
    tracker.Apply(frame, backend);
  }
  Frame frame;
  Recorder backend;
  sound::CueTracker tracker;
};

TEST_F(CueTrackerTest, AStartPlaysAVoiceUntilItsStopAndAStopOfNothingDoesNothing) {
  Apply({Start(1, CueKind::DogBark)});
  // A frame without cues must leave the voice playing.
  Apply({});
  EXPECT_EQ(tracker.Playing(), 1u);
  Apply({{CueEvent::Stop, 1}, {CueEvent::Stop, 7}});
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 1", "stop 1"}));
  EXPECT_EQ(tracker.Playing(), 0u);
}

TEST_F(CueTrackerTest, AStartOfAPlayingSourcePlaysItAgainFromTheStart) {
  Apply({Start(3, CueKind::VarnokSteps)});
  Apply({Start(3, CueKind::VarnokSteps)});
  // The old voice is stopped before the new start, and the source still counts as one voice.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 3", "stop 3", "start 3"}));
  EXPECT_EQ(tracker.Playing(), 1u);
}

TEST_F(CueTrackerTest, TheGainIsTheSourcesVolumeTimesItsGroupsAndFollowsBoth) {
  // Music first, then sounds: voice 1 gets 1.0 * 0.5 = 0.5 and voice 2 gets 0.5 * 0.8 = 0.4.
  frame.groupVolume = {0.5f, 0.8f};
  Apply({Start(1, CueKind::MenuTrack, 1.0f, AudioGroup::Music), Start(2, CueKind::Click, 0.5f)});
  EXPECT_FLOAT_EQ(backend.gains[1], 0.5f);
  EXPECT_FLOAT_EQ(backend.gains[2], 0.4f);
  // The source's volume rises to 1.0 under the same group volume, so the gain is 1.0 * 0.8 = 0.8.
  Apply({{CueEvent::Volume, 2, CueKind::Click, AudioGroup::Sounds, 1.0f}});
  EXPECT_FLOAT_EQ(backend.gains[2], 0.8f);
  frame.groupVolume = {0.0f, 1.0f};  // the music slider down
  // No cue comes with the new group volumes, so the tracker has to work out the gains of playing
  // voices again by itself.
  Apply({});
  EXPECT_FLOAT_EQ(backend.gains[1], 0.0f);
  EXPECT_FLOAT_EQ(backend.gains[2], 1.0f);
}

TEST_F(CueTrackerTest, ASoundNotReadyYetStartsInTheFirstFrameItIsAndNotAfterItsStop) {
  backend.notReady = CueKind::Ambience;
  Apply({Start(1, CueKind::Ambience)});
  EXPECT_TRUE(backend.log.empty());
  backend.notReady = CueKind::None;
  // The start cue is not sent again: the tracker must have kept it and must retry it in a frame
  // without cues.
  Apply({});
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 1"}));

  backend.notReady = CueKind::WinMusic;
  Apply({Start(2, CueKind::WinMusic)});
  // The stop arrives while the voice is still waiting. It must drop the waiting start, or voice 2
  // would begin in the next frame.
  Apply({{CueEvent::Stop, 2}});
  backend.notReady = CueKind::None;
  Apply({});
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 1"})) << "a voice that never started needs no stop";
}

TEST_F(CueTrackerTest, AVoiceStartsWhereItsCueIsHeardFromAndMovesOnlyWhileItPlays) {
  Cue steps = Start(1, CueKind::VarnokSteps);
  steps.hearing = {present::SoundPlace::Room, {5, 1.4f, 11}, 3};
  Apply({steps});
  EXPECT_EQ(backend.places[1], steps.hearing);
  Cue watched{CueEvent::Move, 1, CueKind::VarnokSteps};
  watched.hearing = {present::SoundPlace::Monitor, {0, 1.15f, 1.3f}, 3};
  Apply({watched});
  EXPECT_EQ(backend.places[1], watched.hearing);
  backend.notReady = CueKind::Ambience;
  // The move reaches a voice that has not begun, so the backend must hear of no move, only of the
  // later start.
  Apply({Start(2, CueKind::Ambience), {CueEvent::Move, 2, CueKind::Ambience}});
  backend.notReady = CueKind::None;
  Apply({});
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 1", "move 1", "start 2"}))
      << "a voice still waiting for its sound starts where it is by then";
}

TEST_F(CueTrackerTest, TheListenerIsTheViewAndIsToldOnlyWhenItChanges) {
  frame.view.present = true;
  frame.view.eye = {0, 1.3f, -0.75f};
  Apply({});
  // The same view a second time adds no entry, so two are expected from three frames.
  Apply({});
  frame.view.eye = {0.07f, 1.17f, 0.72f};  // leaning in to the monitor
  Apply({});
  ASSERT_EQ(backend.eyes.size(), 2u);
  EXPECT_FLOAT_EQ(backend.eyes[1].z, 0.72f);
}

TEST_F(CueTrackerTest, ThePauseHoldsEveryVoiceAndTheResumeLetsThemGoOn) {
  Apply({Start(1, CueKind::GeneratorHum)});
  frame.audioPaused = true;
  Apply({});
  // A second paused frame must not pause again. Nor does the first frame, which is not paused, log
  // a resume.
  Apply({});
  frame.audioPaused = false;
  Apply({});
  EXPECT_EQ(backend.log, (std::vector<std::string>{"start 1", "pause", "resume"}));
}

}  // namespace
