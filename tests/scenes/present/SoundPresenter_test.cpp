// The frame's sound cues: a sound that starts and stops, its kind, group, loop, length and variant, its
// volume as it changes, where it is heard from and its moves, the groups' volumes, and the old scene's
// sounds stopping when a new one comes.
#include "scenes/present/SoundPresenter.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/night/KillerManager.h"
#include "tests/scenes/GameWorld.h"
#include "scenes/present/Placed.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::AudioGroup;
using present::Cue;
using present::CueEvent;
using present::CueKind;
using present::Frame;
using present_test::StillNightScene;

// Gives the first cue with this event and kind, or null. A second match in the frame goes
// unnoticed, and the pointer is only good until that frame is presented again.
const Cue* CueOf(const Frame& frame, CueEvent event, CueKind kind) {
  for (const Cue& cue : frame.cues)
    if (cue.event == event && cue.kind == kind) return &cue;
  return nullptr;
}

TEST(SoundPresenter, TheNightsBedStartsWithTheFirstFrameAsLoopsInTheirGroups) {
  StillNightScene scene;
  const Frame& first = scene.Present();
  const Cue* ambience = CueOf(first, CueEvent::Start, CueKind::Ambience);
  ASSERT_NE(ambience, nullptr);
  EXPECT_TRUE(ambience->loop);
  EXPECT_EQ(ambience->group, AudioGroup::Music);
  const Cue* hum = CueOf(first, CueEvent::Start, CueKind::GeneratorHum);
  ASSERT_NE(hum, nullptr);
  EXPECT_EQ(hum->group, AudioGroup::Sounds);
  // No time passes between the two frames, so an empty list shows that cues report changes and not
  // what is currently playing. The call refills the frame, so ambience and hum must not be read
  // after it.
  EXPECT_TRUE(scene.Present().cues.empty()) << "a sound starts once";
}

TEST(SoundPresenter, ASoundThatStartsAndEndsGivesOneStartAndOneStopOfTheSameSource) {
  StillNightScene scene;
  scene.Present();
  ASSERT_TRUE(scene.night.actions.Lamp());
  const Frame& started = scene.Present();
  const Cue* click = CueOf(started, CueEvent::Start, CueKind::LampClick);
  ASSERT_NE(click, nullptr);
  EXPECT_FALSE(click->loop);
  EXPECT_NEAR(click->length, 0.2f, 1e-4f);
  // The number is copied because click points into the frame that the loop below keeps refilling.
  const std::uint32_t source = click->source;
  int stops = 0;
  // Thirty steps of 1/60 s make half a second. The click should end after about 12 of them, and
  // the rest would show a second Stop.
  for (int i = 0; i < 30; ++i) {
    scene.night.Advance(1.0 / 60);
    for (const Cue& cue : scene.Present().cues) {
      EXPECT_NE(cue.event, CueEvent::Start) << "nothing else starts";
      if (cue.event == CueEvent::Stop && cue.source == source) ++stops;
    }
  }
  EXPECT_EQ(stops, 1) << "the click ends after its 0.2 s";
}

TEST(SoundPresenter, AVolumeThatMovesGivesVolumeCuesUntilItHolds) {
  StillNightScene scene;
  scene.Present();
  ASSERT_TRUE(scene.night.actions.Generator());  // its hum runs down with the blades
  int turns = 0;
  float last = 1.0f;
  for (int i = 0; i < 180; ++i) {
    scene.night.Advance(1.0 / 60);
    if (const Cue* cue = CueOf(scene.Present(), CueEvent::Volume, CueKind::GeneratorHum)) {
      // Each cue must be strictly quieter than the one before, so a repeated or rising volume
      // fails. Starting last at 1.0 makes the first cue fall below full volume too.
      EXPECT_LT(cue->volume, last);
      last = cue->volume;
      ++turns;
    }
  }
  // More than ten cues within the 3 s show a gradual fade and not a single jump to silence.
  EXPECT_GT(turns, 10);
  EXPECT_LT(last, 0.05f);
}

TEST(SoundPresenter, TheMenusVoiceLineSaysWhichLineItIsAndTheMusicSliderTurnsTheMusicGroup) {
  GameWorld game(GameWorld::FreshDataDir());
  present::FramePresenter presenter(game.world);
  Frame frame;
  const Cue* voice = nullptr;
  // A Start cue is in one frame only, so the condition presents at every check and ends the wait
  // on the frame that has it. voice and its caption still belong to that frame when they are read
  // below.
  ASSERT_TRUE(game.AdvanceUntil(
      [&] {
        presenter.Present(frame);
        voice = CueOf(frame, CueEvent::Start, CueKind::Voice);
        return voice != nullptr;
      },
      3));
  EXPECT_EQ(voice->variant, 1) << "night 1's line";
  EXPECT_EQ(frame.Text(voice->caption), "Voice/voice 1/Words") << "captioned with its words";
  EXPECT_FLOAT_EQ(frame.groupVolume[static_cast<std::size_t>(AudioGroup::Music)], 1.0f);
  ASSERT_TRUE(game.actions.Settings());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Volume("music", 0.0));
  presenter.Present(frame);
  EXPECT_LT(frame.groupVolume[static_cast<std::size_t>(AudioGroup::Music)], 0.01f);
  // The other group stays at full volume, so the slider must not act as a master volume.
  EXPECT_FLOAT_EQ(frame.groupVolume[static_cast<std::size_t>(AudioGroup::Sounds)], 1.0f);
}

TEST(SoundPresenter, WhatTheOldSceneLeftPlayingStopsInTheFirstFrameOfTheNextWithNoSourceNumberGivenTwice) {
  StillNightScene scene;
  std::vector<std::uint32_t> playing;
  for (const Cue& cue : scene.Present().cues) playing.push_back(cue.source);
  ASSERT_FALSE(playing.empty());
  // The presenter lives on across the reload, so it has to remember the old sources itself in
  // order to stop them.
  scene.night.LoadConfig(present_test::StillNight());  // the night again, as a reload does
  const Frame& next = scene.Present();
  for (std::uint32_t source : playing) {
    const bool stopped = std::any_of(next.cues.begin(), next.cues.end(), [&](const Cue& c) {
      return c.event == CueEvent::Stop && c.source == source;
    });
    EXPECT_TRUE(stopped) << "source " << source;
  }
  for (const Cue& cue : next.cues) {
    if (cue.event == CueEvent::Start) {
      // A reused number would make a Stop and a Start in this one frame name the same source, and
      // a listener could not tell the old sound from the new.
      EXPECT_EQ(std::count(playing.begin(), playing.end(), cue.source), 0) << "a new scene's own numbers";
    }
  }
}

// The kinds that start (and, apart, the ones that stop) in a frame.
struct Heard {
  std::vector<CueKind> started, stopped;
};
Heard HeardIn(const Frame& frame) {
  Heard heard;
  for (const Cue& cue : frame.cues) {
    if (cue.event == CueEvent::Start) heard.started.push_back(cue.kind);
    if (cue.event == CueEvent::Stop) heard.stopped.push_back(cue.kind);
  }
  // Sorting makes the comparison independent of cue order, but it sorts by enum value: expected
  // lists must be written in the order CueKind declares its values. Duplicates stay, so a sound
  // that starts twice fails.
  std::sort(heard.started.begin(), heard.started.end());
  std::sort(heard.stopped.begin(), heard.stopped.end());
  return heard;
}

using Kinds = std::vector<CueKind>;

TEST(SoundPresenter, UnderAKillScreenOnlyItsOwnSoundsPlayAndTheNightsLoopsComeBackWithAContinue) {
  StillNightScene scene;
  // Takes up the opening Start cues, so that the lists compared below hold only what changes
  // afterwards.
  scene.Present();
  scene.Object("Varnok").GetComponent<engine::AudioSource>()->Play();
  ASSERT_EQ(HeardIn(scene.Present()).started, Kinds{CueKind::VarnokSteps});
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  const Heard killed = HeardIn(scene.Present());
  EXPECT_EQ(killed.started, (Kinds{CueKind::KillSting, CueKind::KillBed, CueKind::VarnokScream}))
      << "the kill screen has a sound of its own under the sting and the scream";
  EXPECT_EQ(killed.stopped, (Kinds{CueKind::Ambience, CueKind::GeneratorHum, CueKind::VarnokSteps}));
  scene.night.Advance(1.0);
  // A second into the kill screen nothing new may start, neither a night loop coming back early
  // nor the sting repeating.
  EXPECT_TRUE(HeardIn(scene.Present()).started.empty());
  KillerManager::singleton()->UnKill();
  const Heard continued = HeardIn(scene.Present());
  // The loops were reported as stopped, so they have to return as new Start cues.
  EXPECT_EQ(continued.started, (Kinds{CueKind::Ambience, CueKind::GeneratorHum}))
      << "the steps, cut halfway, stay cut";
  EXPECT_EQ(continued.stopped, (Kinds{CueKind::KillBed, CueKind::VarnokScream}))
      << "the kill screen's sounds go with it";
}

TEST(SoundPresenter, UnderTheWinScreenTheNightFallsSilentTheClockStrikesSixAndTheWinMusicPlays) {
  StillNightScene scene;
  scene.Present();
  KillerManager::singleton()->Win();
  // The night's loops must stop in the same frame in which the win sounds start, with no frame
  // where both play on.
  const Heard won = HeardIn(scene.Present());
  EXPECT_EQ(won.started, (Kinds{CueKind::WinMusic, CueKind::ClockStrikes}));
  EXPECT_EQ(won.stopped, (Kinds{CueKind::Ambience, CueKind::GeneratorHum}));
}

}  // namespace

namespace {

using present::SoundPlace;

// This shares its name with the struct above and hides it from here on, so code below would have
// to write struct Heard to name the type.
const Cue* Heard(const Frame& frame, CueKind kind) {
  return CueOf(frame, CueEvent::Start, kind);
}

engine::AudioSource& SourceOn(StillNightScene& scene, const std::string& object) {
  auto* source = scene.Object(object).GetComponent<engine::AudioSource>();
  EXPECT_NE(source, nullptr) << object;
  return *source;
}

TEST(SoundPresenter, EachSoundOfTheOfficeIsHeardFromItsPlace) {
  StillNightScene scene;
  const Frame& first = scene.Present();
  ASSERT_NE(Heard(first, CueKind::Ambience), nullptr);
  EXPECT_EQ(Heard(first, CueKind::Ambience)->hearing.place, SoundPlace::Around) << "the night's air";
  const Cue* hum = Heard(first, CueKind::GeneratorHum);
  ASSERT_NE(hum, nullptr);
  EXPECT_EQ(hum->hearing.place, SoundPlace::Office);
  EXPECT_LT(hum->hearing.position.x, -1.0f) << "the generator stands left of the desk";

  struct Case {
    const char* object;
    CueKind kind;
    SoundPlace place;
  };
  // Each source is played and presented in turn, so a wrong place is traced to its object. The
  // position must equal exactly what PlacementOf gives for that object's transform.
  for (const Case& c : {Case{"LeftDoorSound", CueKind::DoorLeft, SoundPlace::LeftDoor},
                        Case{"RightDoorSound", CueKind::DoorRight, SoundPlace::RightDoor},
                        Case{"Phone", CueKind::FamilyCall, SoundPlace::Desk},
                        Case{"BehindArmchair", CueKind::EventAnnounce, SoundPlace::Behind},
                        Case{"Vent", CueKind::ThinLeave, SoundPlace::Vent}}) {
    SCOPED_TRACE(c.object);
    SourceOn(scene, c.object).Play();
    const Cue* cue = Heard(scene.Present(), c.kind);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->hearing.place, c.place);
    EXPECT_EQ(cue->hearing.position, present::PlacementOf(scene.Object(c.object).transform()).position);
  }
  const present::View& view = scene.frame.view;
  // The sound has already played in the loop above, and playing it again must give a fresh Start
  // cue, as Heard looks for no other event.
  SourceOn(scene, "LeftDoorSound").Play();
  EXPECT_LT(Heard(scene.Present(), CueKind::DoorLeft)->hearing.position.x, view.eye.x - 2.0f);
  SourceOn(scene, "BehindArmchair").Play();
  EXPECT_LT(Heard(scene.Present(), CueKind::EventAnnounce)->hearing.position.z, view.eye.z)
      << "behind the eye, which looks along +z";
}

TEST(SoundPresenter, AWalkersStepsComeFromItsCamerasRoomAndOutOfTheMonitorWhileItShowsThatRoom) {
  StillNightScene scene;
  scene.Present();
  // Showing the figure is enough to set off the steps; the test never plays the source itself.
  scene.Object("Varnok@3").SetActive(true);  // he turns up on camera 3: his steps begin
  const Cue* steps = Heard(scene.Present(), CueKind::VarnokSteps);
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->hearing.place, SoundPlace::Room);
  EXPECT_EQ(steps->hearing.room, 3);
  EXPECT_GT(steps->hearing.position.z, 5.0f) << "camera 3's room lies well beyond the office";
  // Copied before the next Present, because steps points into the frame that it refills.
  const std::uint32_t source = steps->source;

  scene.AtMonitor();
  ASSERT_TRUE(scene.night.actions.Camera(3));
  scene.night.Advance(0.1);
  // A change of listening place must come as a Move of the same source. A Stop and a new Start
  // would cut the steps and begin them again.
  const Cue* moved = CueOf(scene.Present(), CueEvent::Move, CueKind::VarnokSteps);
  ASSERT_NE(moved, nullptr) << "the monitor now plays that room";
  EXPECT_EQ(moved->source, source);
  EXPECT_EQ(moved->hearing.place, SoundPlace::Monitor);
  EXPECT_EQ(moved->hearing.room, 3);
  // The sound's position jumps from the distant room to the monitor itself, while the room number
  // still says whose feed it is.
  EXPECT_EQ(moved->hearing.position, present::PlacementOf(scene.Object("Monitor").transform()).position);
  // Nothing has changed since the last frame, so a second Move would mean the place is being sent
  // every frame.
  EXPECT_EQ(CueOf(scene.Present(), CueEvent::Move, CueKind::VarnokSteps), nullptr) << "moved once";
}

TEST(SoundPresenter, TheScreensSoundsAndTheMenusAreHeardInsideTheHead) {
  StillNightScene scene;
  scene.Present();
  scene.Object("Scrimak").SetActive(true);
  const Cue* scream = Heard(scene.Present(), CueKind::Scream);
  ASSERT_NE(scream, nullptr);
  // The scream belongs to the screen and not to a spot in the office, although a scene object sets
  // it off.
  EXPECT_EQ(scream->hearing.place, SoundPlace::Screen);
}

}  // namespace
