// What the menu holds and does by itself: the controls in reach on each of its screens, the voice line
// of the stored night, the flashing portrait, the music, and the glitching buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/ui/Image.h"
#include "game/timers/ProcessStart.h"
#include "game/timers/TimeSystemManager.h"
#include "tests/scenes/ControlsInReach.h"
#include "tests/scenes/GameWorld.h"

namespace {

using Names = std::vector<std::string>;

// Neither the object nor its source is checked, so name only one that the active scene holds. The
// reference is good only while that scene lives.
engine::AudioSource& SourceOf(GameWorld& game, const std::string& object) {
  return *game.Object(object)->GetComponent<engine::AudioSource>();
}

TEST(MenuScene, EachScreenOfTheMenuHasItsOwnControlsInReach) {
  GameWorld game(GameWorld::FreshDataDir());
  // The whole list is compared, order included, so adding, removing or moving a control means
  // changing these lists.
  EXPECT_EQ(InReach(game.actions), (Names{"play", "settings", "start over", "supplies"}));
  ASSERT_TRUE(game.actions.Settings());
  EXPECT_EQ(InReach(game.actions), (Names{"close", "link", "fps 60", "quality 1", "volume music 0.5",
                                          "toggle captions", "language de"}));
  ASSERT_TRUE(game.actions.Close());
  EXPECT_FALSE(game.actions.Pause()) << "the menu has no pause button";
  game.world.SendApplicationPause(true);  // the system's pause
  EXPECT_EQ(InReach(game.actions), (Names{"resume"}));
  ASSERT_TRUE(game.actions.Resume());
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  EXPECT_EQ(InReach(game.actions), (Names{"skip"}));
}

TEST(MenuScene, TheMenuHoldsTheSaveControllerTheHeartbeatAndReadsTheClosedTimeOnce) {
  GameWorld game(GameWorld::FreshDataDir());
  EXPECT_NE(game.Object("SaveController"), nullptr);
  EXPECT_NE(game.Find<TimeSystemManager>(), nullptr);
  EXPECT_TRUE(ProcessStart::OfflineTimeRead());
}

class VoiceLine : public testing::TestWithParam<int> {};

TEST_P(VoiceLine, PlaysTheLineOfTheStoredNightAndHidesWhenItEnds) {
  const auto dir = GameWorld::FreshDataDir();
  const int night = GetParam();
  // Night 1 runs without any save file, which also covers the night a first start falls back on.
  if (night > 1) GameWorld::EditSave(dir, [night] { PlayerPrefsSafe::SetInt("currentNight", night); });
  GameWorld game(dir);
  engine::AudioSource& voice = SourceOf(game, "VoiceLine");
  ASSERT_TRUE(voice.clip);
  EXPECT_EQ(voice.clip->name, "voice_" + std::to_string(night));
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_TRUE(game.Look().Hears(present::CueKind::Voice));
  // The wait follows the clip's own length, so replacing a recording with a longer one needs no
  // change here.
  game.Advance(engine::ToSeconds(voice.clip->length) + 0.1);
  EXPECT_FALSE(game.Shown("VoiceLine"));
}

INSTANTIATE_TEST_SUITE_P(Nights, VoiceLine, testing::Values(1, 3, 5));

TEST(MenuScene, ThePortraitFlashesToAnEnemyWithAClickAndBack) {
  GameWorld game(GameWorld::FreshDataDir(), 7);
  auto* portrait = game.Object("Portrait")->GetComponent<engine::Image>();
  EXPECT_EQ(portrait->sprite(), "Portrait/Picture");
  engine::AudioSource& click = SourceOf(game, "Portrait");
  // Checked after every frame, so this stops on the first frame of the flash and the 0.4 seconds
  // below count from its start.
  ASSERT_TRUE(game.AdvanceUntil([&] { return portrait->sprite() != "Portrait/Picture"; }, 9.5));
  EXPECT_TRUE(portrait->sprite().starts_with("Portrait/"));
  EXPECT_TRUE(click.isPlaying());
  game.Advance(0.4);
  EXPECT_EQ(portrait->sprite(), "Portrait/Picture");
}

TEST(MenuScene, TheMusicPlaysItsTracksInTurnWithAPauseBetween) {
  GameWorld game(GameWorld::FreshDataDir());
  engine::AudioSource& music = SourceOf(game, "MenuMusic");
  ASSERT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip->name, "Menu/Theme1");
  const double first = engine::ToSeconds(music.clip->length);
  // One second past the track's end must be silent, and four seconds later the next track must be
  // playing, so the pause lies between one and five seconds.
  game.Advance(first + 1);
  EXPECT_FALSE(music.isPlaying());
  game.Advance(4);
  ASSERT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip->name, "Menu/Theme2");
  // With a pause of p seconds, Theme1 returns 2p after both tracks' lengths. This check stands 1 +
  // 4 + 4.1 = 9.1 seconds after them, so it holds for a p up to 4.55.
  game.Advance(engine::ToSeconds(music.clip->length) + 4.1);
  EXPECT_EQ(music.clip->name, "Menu/Theme1");
}

TEST(MenuScene, PressesDuringAGlitchAreIgnoredAndTheGlitchSettlesBack) {
  GameWorld game(GameWorld::FreshDataDir());
  auto* analog = game.Find<engine::AnalogGlitch>();
  // Read before the first press, so the later comparison is with the scene's real resting value.
  const float resting = analog->scanLineJitter;
  engine::AudioSource& sound = SourceOf(game, "PlayButton");
  ASSERT_TRUE(game.actions.Play());
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.2);
  EXPECT_GT(analog->horizontalShake, 0.0f) << "the play button shakes the whole screen";
  ASSERT_TRUE(game.actions.Play());
  // Play reports success even for the presses that are ignored, so the sound's count is what shows
  // that only the first of the three took effect.
  EXPECT_EQ(sound.PlayCount(), 1u);
  // Makes 0.5 seconds since the first press: the ignored ones must not have put off the cut scene.
  game.Advance(0.3);
  EXPECT_TRUE(game.Look().Shows(present::Screen::CutScene));
  game.Advance(0.5);
  EXPECT_EQ(analog->scanLineJitter, resting);
  EXPECT_EQ(analog->horizontalShake, 0.0f);
}

}  // namespace
