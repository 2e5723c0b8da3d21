// A player's whole game through the action interface: first start, cut scene, a won night, a restart,
// kills and continues, a reload, starting over, and a pause that freezes everything.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/tween/Tweens.h"
#include "frontends/sim/BotPlayer.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/SceneTransition.h"
#include "game/night/KillerManager.h"
#include "game/night/StaticReset.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "scenes/CutSceneBuilder.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The longest night 1 can take, with a little to spare.
constexpr double kNightOne = 359 * 1.4 + 30;

// Looks the transition up afresh in the active scene, so after a scene change the same call gives
// the new scene's animator. Both lookups are dereferenced unchecked, so call it only where a
// SceneTransition with an Animator stands, and don't hold the reference across a load.
const engine::Animator& TransitionOf(GameWorld& game) {
  return *game.Find<SceneTransition>()->gameObject().GetComponent<engine::Animator>();
}

// Searches the recorded history and not the animator's present state, so a trigger fired some
// frames ago is still found.
bool Triggered(const engine::Animator& animator, const std::string& trigger) {
  const auto& history = animator.TriggerHistory();
  return std::find(history.begin(), history.end(), trigger) != history.end();
}

// From the menu to the stored night, skipping the cut scene if it comes.
void PlayStoredNight(GameWorld& game, const std::string& night) {
  // A failed ASSERT here leaves only this helper; the calling test runs on, and its next checks
  // will probably fail too.
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  // Half a second carries the press past the peak of the button's glitch, where the menu acts on
  // it. Only a stored night 1 brings the cut scene, so later nights go straight to the wait below.
  if (game.Look().Shows(present::Screen::CutScene)) {
    ASSERT_TRUE(game.actions.Skip());
  }
  ASSERT_TRUE(game.AdvanceToScene(night, 5)) << game.Scene();
}

// Goes straight to the manager instead of waiting for an enemy, so a night must be running. No
// frame is advanced before the check: the kill has to be visible at once.
void Kill(GameWorld& game) {
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  ASSERT_EQ(game.Look().killer, present::EnemyKind::Varnok);
}

TEST(GameFlow, AFirstStartShowsNightOneAndPlayRunsTheCutSceneThenOpensNightOneBehindTheTransition) {
  const auto dir = GameWorld::FreshDataDir();
  ASSERT_FALSE(std::filesystem::exists(dir / "data.json"));
  GameWorld game(dir);
  EXPECT_EQ(game.Scene(), "BaseMenu");
  EXPECT_TRUE(game.Logged("LoadFromFile -> No save file yet; the first save writes it"));
  EXPECT_FALSE(game.Logged("Error")) << "a first start finds nothing wrong";
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 1");

  ASSERT_TRUE(game.actions.Play());
  // The button glitches first and acts at the glitch's peak.
  EXPECT_FALSE(game.Look().Shows(present::Screen::CutScene));
  // Half a second is also where the timing below starts from: the cut scene opened somewhere
  // within it, at the glitch's peak.
  game.Advance(0.5);
  ASSERT_TRUE(game.Look().Shows(present::Screen::CutScene));
  EXPECT_FALSE(game.Object("MenuMusic")->GetComponent<engine::AudioSource>()->enabled()) << "the music stops";
  EXPECT_EQ(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Play}), false);

  // The story plays to its end, then the transition closes; only then does night 1 take over.
  game.Advance(CutSceneBuilder::kSeconds - 0.2);
  EXPECT_EQ(game.Scene(), "BaseMenu");
  // Counted from the press, this check stands at kSeconds + 0.3 and the next at kSeconds + 0.7.
  // The story began no later than 0.5 after the press, so the two enclose its end: still running
  // here, over by the second.
  EXPECT_FALSE(Triggered(TransitionOf(game), "sceneClosing"));
  game.Advance(0.4);
  EXPECT_TRUE(Triggered(TransitionOf(game), "sceneClosing"));
  EXPECT_EQ(game.Scene(), "BaseMenu") << "the night waits for the closing animation";
  ASSERT_TRUE(game.AdvanceToScene("Night1", 1.5));
  // The lookup now finds Night1's own transition, not the menu's, so this shows the new scene
  // opening.
  EXPECT_TRUE(Triggered(TransitionOf(game), "sceneOpening"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data.json")) << "the menu's unloading saves";
}

TEST(GameFlow, TheMenuWaitsForThePlayerWithItsMoodRunning) {
  GameWorld game(GameWorld::FreshDataDir());
  // Quarter-second frames cover the two minutes in 480 steps instead of the 7200 that the default
  // frame would take.
  game.Advance(120, 0.25);
  EXPECT_EQ(game.Scene(), "BaseMenu");
  EXPECT_FALSE(game.Look().Shows(present::Screen::CutScene));
  EXPECT_TRUE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Play}));
}

TEST(GameFlow, AWonNightIsSavedOnTheWayToTheMenuAndReadBackAfterARestart) {
  const auto dir = GameWorld::FreshDataDir();
  // Held by pointer so that the first game can be destroyed and a second one started on the same
  // folder within one test.
  auto game = std::make_unique<GameWorld>(dir, 11);
  PlayStoredNight(*game, "Night1");
  BotPlayer::Settings settings;
  settings.continues = BotPlayer::Continues::Continue;
  // Once attached, the bot plays as the world advances; the test itself presses nothing until the
  // win screen. The limit below is 359 * 1.4 + 30 = 532.6 seconds, about 15978 frames at 30 a
  // second.
  BotPlayer::Attach(game->world, settings);
  ASSERT_TRUE(
      game->AdvanceUntil([&] { return game->Look().Shows(present::Screen::Win); }, kNightOne, 1.0 / 30))
      << game->Look().Summary();

  ASSERT_TRUE(game->actions.Menu());
  // The save is written before the menu loads: a fresh start would read night 2 from the file now.
  EXPECT_EQ(game->Scene(), "Night1");
  // SavedInt loads the file into a separate world, so this tests the disk and not the running
  // game's memory. The fallback of 1 differs from the expected 2, so a missing file or key cannot
  // pass for a save.
  EXPECT_EQ(game->SavedInt("currentNight", 1), 2);
  ASSERT_TRUE(game->AdvanceToScene("BaseMenu", 1));
  EXPECT_EQ(game->TextOf("NightLabel"), "Night 2");

  // Closing the game and starting it again.
  game.reset();
  // The reset before this matters: make_unique runs before the assignment frees the old object, so
  // without it the second game would start while the first was still alive.
  game = std::make_unique<GameWorld>(dir, 12);
  // Logged looks for an exact substring, so this text must be spelled just as the game logs it.
  EXPECT_TRUE(game->Logged("Laod Json"));
  EXPECT_EQ(game->TextOf("NightLabel"), "Night 2");
  ASSERT_TRUE(game->actions.Play());
  game->Advance(0.5);
  EXPECT_FALSE(game->Look().Shows(present::Screen::CutScene)) << "the story is told before night 1 only";
  ASSERT_TRUE(game->AdvanceToScene("Night2", 2));
}

TEST(GameFlow, AWonNightIsOnDiskTheMomentItIsWonSoAProcessKilledOnTheWinScreenLosesNothing) {
  const auto dir = GameWorld::FreshDataDir();
  // Written before the world is built, because the game reads its save as it starts. The stored
  // night matches the scene opened directly below, so a win there has to turn 3 into 4.
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("currentNight", 3); });
  GameWorld game(dir, 3, nullptr, "Night3");
  game.Advance(1);
  // Declares the win without playing the night. No frame is advanced between here and the read of
  // the file, so a save put off to a later frame would fail the test.
  KillerManager::singleton()->Win();
  ASSERT_TRUE(game.Look().Shows(present::Screen::Win));
  // Read by a fresh start while this one still stands on the win screen: no scene change, no pause.
  EXPECT_EQ(game.SavedInt("currentNight", 0), 4);
}

TEST(GameFlow, ANightWonWhileSavesFailIsPlayedOnAndThePlayerIsToldOnce) {
  const auto dir = GameWorld::FreshDataDir();
  // This write must come before the blocking folder is made, or it would fail as well. It leaves
  // night 1 on disk as the older save that the later checks compare with.
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("currentNight", 1); });
  // A folder where the save's temporary file goes: every write fails.
  std::filesystem::create_directory(dir / "data.json.tmp");
  GameWorld game(dir, 3, nullptr, "Night1");
  KillerManager::singleton()->Win();
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 1));
  // The end of this line is the operating system's own wording for opening a folder as a file, so
  // the check depends on the platform's error text.
  EXPECT_TRUE(game.Logged("Save_JSON -> open " + (dir / "data.json.tmp").string() + ": Is a directory"));
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 2");
  game.Advance(0.1);
  ASSERT_TRUE(game.Look().Shows(present::Screen::SaveNotice));
  EXPECT_EQ(game.TextOf("SaveNoticeLine"),
            "Your progress could not be saved. The game keeps it and tries again at the next save.");
  game.Advance(8);
  EXPECT_FALSE(game.Look().Shows(present::Screen::SaveNotice));

  ASSERT_TRUE(game.actions.Play());
  ASSERT_TRUE(game.AdvanceToScene("Night2", 5)) << game.Scene();
  game.Advance(1);
  EXPECT_FALSE(game.Look().Shows(present::Screen::SaveNotice)) << "told once";
  // Memory and disk differ on purpose here: the game has moved on to night 2 while the file,
  // untouched by the failed writes, still says 1.
  EXPECT_EQ(game.SavedInt("currentNight", 0), 1) << "the disk still has the older save";

  // Once the disk takes saves again, the next save point writes the night won.
  std::filesystem::remove(dir / "data.json.tmp");
  // The pause serves as the save point. The folder had to be removed first; it was still empty,
  // which std::filesystem::remove requires of a folder.
  game.world.SendApplicationPause(true);
  EXPECT_EQ(game.SavedInt("currentNight", 0), 2);
}

TEST(GameFlow, ASaveFileThatCannotBeReadIsLeftAloneAndThePlayerIsToldAtTheStart) {
  const auto dir = GameWorld::FreshDataDir();
  // A folder under the save file's name cannot be read as a file, whatever rights the test runs
  // with. The inner folder shows later whether the contents were left in place.
  std::filesystem::create_directories(dir / "data.json" / "inside");
  {
    // The inner scope destroys the game before the checks on the folder, so they cover its closing
    // as well as the pause, both of which could try to save.
    GameWorld game(dir);
    game.Advance(0.1);
    ASSERT_TRUE(game.Look().Shows(present::Screen::SaveNotice));
    EXPECT_EQ(game.TextOf("SaveNoticeLine"),
              "The save file cannot be read, so it is left as it is and nothing is saved. Start over puts it "
              "aside.");
    game.world.SendApplicationPause(true);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data.json" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data.json.bak"));
}

TEST(GameFlow, StartingOverIsTheWayOutOfASaveFileThatCannotBeReadItIsMovedAsideAndSavingGoesOn) {
  const auto dir = GameWorld::FreshDataDir();
  std::filesystem::create_directories(dir / "data.json" / "inside");
  GameWorld game(dir);
  // A fixed instant makes the moved folder's name predictable: 2027-01-04 21:30:05 becomes the
  // suffix 20270104-213005. The source ignores the time the test advances, so the waits below
  // don't shift it.
  game.world.wallClock().SetSource([] { return engine::DateTime::FromCivil(2027, 1, 4, 21, 30, 5); }, {});
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.StartOver());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Confirm());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data.json.unreadable-20270104-213005" / "inside"));
  // Nothing between the confirmation and this read is a save point, so the confirmation itself
  // must have written the file.
  EXPECT_EQ(game.SavedInt("currentNight", 0), 1) << "saved afresh at once";
  game.Advance(8);
  EXPECT_FALSE(game.Look().Shows(present::Screen::SaveNotice));
  // What changes from then on is saved as it ever was.
  PlayerPrefsSafeX::SetBool("Effect human", true);
  game.world.SendApplicationPause(true);
  // A flag set through SetBool is read back as the integer 1, which lets SavedInt check it.
  EXPECT_EQ(game.SavedInt("Effect human", 0), 1);
}

TEST(GameFlow, TripsBetweenTheMenuAndANightKeepTheResetHubAsLongAsOneNightsRegistrations) {
  GameWorld game(GameWorld::FreshDataDir());
  std::size_t listed = 0;
  for (int trip = 0; trip < 3; ++trip) {
    PlayStoredNight(game, "Night1");
    game.Advance(2);
    // The first trip sets the measure, so the test need not know how many registrations a night
    // makes. Entries left behind would make the size grow on the second and third trips.
    if (trip == 0) listed = StaticReset::OnReset().Size();
    EXPECT_EQ(StaticReset::OnReset().Size(), listed) << "trip " << trip + 1;
    EXPECT_EQ(StaticReset::OnReset().LiveCount(), listed) << "nothing of an earlier night is kept";
    ASSERT_TRUE(game.actions.Pause());
    ASSERT_TRUE(game.actions.Menu());
    ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 2));
    game.Advance(0.5);
  }
}

TEST(GameFlow, KillsAreContinuedUntilTheOfferIsSpentAndAReloadRestoresTheAllowance) {
  GameWorld game(GameWorld::FreshDataDir());
  PlayStoredNight(game, "Night1");
  const int allowance = game.Find<ContinueOffer>()->CountContinueMax;
  ASSERT_EQ(allowance, 3) << "night 1's allowance in nights.json";

  // With an allowance of 3, kills one to three are each continued and the fourth, after the loop,
  // finds none left.
  for (int i = 0; i < allowance; ++i) {
    Kill(game);
    ASSERT_TRUE(game.actions.Continue()) << "continue " << i + 1;
    EXPECT_EQ(game.Look().killer, present::EnemyKind::None);
    game.Advance(6);  // past the five seconds of safe mode
  }
  Kill(game);
  // The allowance is spent: the kill screen offers no continue.
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Continue}));

  ASSERT_TRUE(game.actions.Reload());
  // Waits for the killer to clear and not for the scene's name: a reload goes from Night1 to
  // Night1, so AdvanceToScene would succeed on the first frame with the old night perhaps still
  // standing.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Look().killer == present::EnemyKind::None; }, 1));
  EXPECT_EQ(game.Scene(), "Night1");
  Kill(game);
  EXPECT_TRUE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Continue}));
  ASSERT_TRUE(game.actions.Continue());
  EXPECT_EQ(game.Look().killer, present::EnemyKind::None);
}

TEST(GameFlow, StartingOverAsksFirstThenGoesBackToNightOneAndKeepsTheGameWonWithItsExtras) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] {
    PlayerPrefsSafe::SetInt("currentNight", 5);
    PlayerPrefsSafeX::SetBool("GameWin", true);
  });
  GameWorld game(dir);
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 5");
  ASSERT_TRUE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Extras}))
      << "shown once the game is won";

  // The button asks first; keeping the nights changes nothing.
  ASSERT_TRUE(game.actions.StartOver());
  game.Advance(0.5);
  ASSERT_TRUE(game.Look().Shows(present::Screen::Confirm));
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Play}))
      << "the question is in the way";
  ASSERT_TRUE(game.actions.Cancel());
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 5");
  // Reads the running game's preferences, whereas SavedInt at the end of the test reads the file;
  // the test checks both.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 0), 5);
  game.Advance(0.5);  // the button's glitch falls back before it answers again
  ASSERT_TRUE(game.actions.StartOver());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Confirm());
  EXPECT_FALSE(game.Look().Shows(present::Screen::Confirm));
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 1");
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 0), 1);
  // Starting over resets the night but must leave this flag, since the extras button depends on
  // the game having been won.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin", 0), 1);

  // The extras and back: the element is still there in the next visit to the menu.
  ASSERT_TRUE(game.actions.Extras());
  ASSERT_TRUE(game.AdvanceToScene("Test", 2));
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 1));
  EXPECT_EQ(game.TextOf("NightLabel"), "Night 1");
  EXPECT_TRUE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Extras}));
  EXPECT_EQ(game.SavedInt("GameWin", 0), 1);
  EXPECT_EQ(game.SavedInt("currentNight", 0), 1);
}

TEST(GameFlow, PauseFreezesEveryTimerTweenAndSoundOfTheMenuAndResumeLetsThemGoOn) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Supplies());
  game.Advance(2.2);
  ASSERT_TRUE(game.actions.StartOver());  // a glitch sequence in the middle of its rise when paused
  // A quarter second stops short of the peak, so the intensity is still changing when the pause
  // comes and a tween that ignored the pause would be caught.
  game.Advance(0.25);
  auto* music = game.Object("MenuMusic")->GetComponent<engine::AudioSource>();
  auto* digital = game.Find<engine::DigitalGlitch>();
  const std::string clock = game.TextOf("SupplyClock");
  const float intensity = digital->intensity;
  const float musicTime = music->time();
  ASSERT_TRUE(music->isPlaying());
  // 0.01 is the value the glitch settles on at the end of the test; being above it proves that the
  // glitch is under way.
  ASSERT_GT(intensity, 0.01f);

  game.world.SendApplicationPause(true);  // the menu pauses only for the system
  EXPECT_TRUE(game.Look().Shows(present::Screen::Pause));
  // World time, tween time and platform audio are three separate switches. The pause must stop
  // each and the resume must restore each, so all are checked both times.
  EXPECT_EQ(game.world.TimeScale(), 0.0f);
  EXPECT_EQ(game.world.tweens().TimeScale(), 0.0f);
  EXPECT_TRUE(game.world.platform().AudioPaused());
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Settings}));
  // Advance measures real time, which runs on at a time scale of zero; measured in scaled time,
  // this loop would never end.
  game.Advance(30);
  EXPECT_EQ(game.TextOf("SupplyClock"), clock);
  // Compared exactly, without tolerance, because a frozen value must not move at all.
  EXPECT_EQ(digital->intensity, intensity);
  EXPECT_EQ(music->time(), musicTime);
  EXPECT_TRUE(music->isPlaying()) << "paused sound stands still, it does not end";

  ASSERT_TRUE(game.actions.Resume());
  EXPECT_FALSE(game.Look().Shows(present::Screen::Pause));
  EXPECT_EQ(game.world.TimeScale(), 1.0f);
  EXPECT_EQ(game.world.tweens().TimeScale(), 1.0f);
  EXPECT_FALSE(game.world.platform().AudioPaused());
  game.Advance(1.5);
  EXPECT_NE(game.TextOf("SupplyClock"), clock);
  EXPECT_GT(music->time(), musicTime);
  EXPECT_FLOAT_EQ(digital->intensity, 0.01f) << "the glitch ran to its end";
}

TEST(GameFlow, TheSystemsPauseSavesAndFreezesTheGameUntilThePlayerResumes) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld game(dir);
  PlayStoredNight(game, "Night1");
  game.Advance(3);
  const std::string clock = game.Look().clock;
  // Leaving the menu has already written this file. Removing it first means that finding it again
  // proves a new save; the same is done before the loss of focus below.
  std::filesystem::remove(dir / "data.json");
  game.world.SendApplicationPause(true);
  EXPECT_TRUE(std::filesystem::exists(dir / "data.json"));
  EXPECT_TRUE(game.Look().Shows(present::Screen::Pause));
  // The system's return must not undo the pause. Only the player's Resume, further down, sets the
  // night's clock going again.
  game.world.SendApplicationPause(false);
  game.Advance(20);
  EXPECT_EQ(game.Look().clock, clock) << "a resume from the system leaves the game frozen";
  std::filesystem::remove(dir / "data.json");
  game.world.SendApplicationFocus(false);
  EXPECT_TRUE(std::filesystem::exists(dir / "data.json")) << "losing focus saves";
  ASSERT_TRUE(game.actions.Resume());
  game.Advance(3);
  EXPECT_NE(game.Look().clock, clock);
}

}  // namespace
