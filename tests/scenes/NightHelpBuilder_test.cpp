// Teaching the night: night 1's tips come the first time each thing matters and, once seen, never again
// (the save remembers each); the pause screen opens the facts about who the night brings.
#include "scenes/NightHelpBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/night/KillerManager.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "scenes/FactPages.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

// The words of the tip on screen, "" for none.
std::string Tip(GameWorld& game) {
  // A device tip's panel is named by its index in kTipPreferences, so index 0 is the object Tip0.
  // The first one shown is returned, and a second one up at the same time would go unnoticed.
  for (int i = 0; i < static_cast<int>(NightHelpBuilder::kTipPreferences.size()); ++i)
    if (game.Shown("Tip" + std::to_string(i))) {
      engine::GameObject* text = game.Object("Tip" + std::to_string(i))->FindChild("TipText");
      return text->GetComponent<engine::Text>()->text;
    }
  return "";
}

constexpr const char* kMonitorTip =
    "Tap Monitor to watch the cameras: someone is walking towards the office.";
constexpr const char* kCamerasTip =
    "Choose a camera on the map. Keep watching the one Varnok stands on to drive him off.";

TEST(NightTips, EachComesTheFirstTimeItMattersAndOnceSeenNeverAgain) {
  const auto dir = GameWorld::FreshDataDir();
  auto game = std::make_unique<GameWorld>(dir, 1, nullptr, "Night1");
  game->Advance(0.5);
  EXPECT_EQ(Tip(*game), kMonitorTip) << "as the night starts";
  // The first tip is not dismissed here. Opening the monitor replaces it, and the check of "Tip
  // monitor" further down shows that being replaced counts as seen.
  ASSERT_TRUE(game->actions.Monitor());
  EXPECT_EQ(Tip(*game), kCamerasTip) << "the player moved on: the cameras' tip takes its place";
  ASSERT_TRUE(game->actions.Dismiss());
  EXPECT_EQ(Tip(*game), "");
  ASSERT_TRUE(game->actions.Armchair());
  game->Advance(2);
  ASSERT_TRUE(game->actions.Monitor());
  game->Advance(2);
  EXPECT_EQ(Tip(*game), "") << "seen tonight already";
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("Tip monitor"));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("Tip cameras"));
  // Nobody has stood in the dark yet, so the lamp's tip stays unseen: each tip is marked by
  // itself, not all of them with the first.
  EXPECT_FALSE(PlayerPrefsSafeX::GetBool("Tip lamp"));

  // The save keeps them: night 1 played again after a restart teaches only what is left.
  game->world.SendApplicationPause(true);
  // The first world has to be gone before the next is made. A plain assignment would build the new
  // world while the old one still lived on the same folder.
  game.reset();
  game = std::make_unique<GameWorld>(dir, 2, nullptr, "Night1");
  game->Advance(0.5);
  EXPECT_EQ(Tip(*game), "");
  ASSERT_TRUE(game->actions.Monitor());
  EXPECT_EQ(Tip(*game), "");
}

// The one who comes only in the dark: heard from the monitor, seen from the armchair.
TEST(NightTips, SomeoneInTheDarkIsASoundBehindFromTheMonitorAndTheLampsTipFromTheArmchair) {
  const auto dir = GameWorld::FreshDataDir();
  // The two device tips are marked as seen before the world starts. Otherwise opening the monitor
  // would bring the cameras' tip, as in the test above, and get in the way of the one expected.
  GameWorld::EditSave(dir, [] {
    PlayerPrefsSafeX::SetBool("Tip monitor", true);
    PlayerPrefsSafeX::SetBool("Tip cameras", true);
  });
  GameWorld game(dir, 1);
  NightConfig night = screen_tour::AloneWith("ThinBrutan", 3, NightWorld::Shipped("Night1"));
  // Registering Night1 again makes LoadNow build the changed night. The lambda holds its own copy
  // of the values, so the build does not depend on this local variable.
  game.world.scenes().Register("Night1", [night](engine::Scene& scene) { NightScene::Build(scene, night); });
  game.world.scenes().LoadNow("Night1");
  ASSERT_TRUE(game.actions.Monitor());
  game.Advance(4);
  EXPECT_EQ(Tip(game), "A sound behind you! Go back to the office and look.");
  ASSERT_TRUE(game.actions.Armchair());
  game.Advance(0.2);
  EXPECT_EQ(Tip(game), "Something stands in the dark corner. Tap the lamp to light the office.");
}

TEST(NightTips, OnlyNightOneTeachesTheDevices) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night2");
  game.Advance(0.5);
  EXPECT_EQ(Tip(game), "");
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Dismiss}));
}

// The tip about an enemy on screen, by its FactPages key, "" for none.
std::string EnemyTip(GameWorld& game) {
  // An enemy's tip is named by its key instead of a number, as in TipVarnok, so Tip and EnemyTip
  // look for different panels. If two are up, the order of Entries decides.
  for (const FactPages::Entry& entry : FactPages::Entries())
    if (game.Shown(std::string("Tip") + entry.key)) return entry.key;
  return "";
}

// A night 2 with `enemies` alone, each arriving after the seconds given.
void LoadNight2With(GameWorld& game, const std::vector<std::pair<const char*, int>>& enemies) {
  NightConfig night = NightWorld::Shipped("Night2");
  // Everyone is switched off first, and the random event with them, so only the listed enemies can
  // bring a tip. The event has a flag of its own outside this list.
  for (const auto& entry : NightConfig::Enemies()) (night.*entry.config).present = false;
  night.godBrutanPresent = false;
  for (const auto& [who, seconds] : enemies)
    for (const auto& entry : NightConfig::Enemies())
      if (entry.name == std::string(who)) {
        EnemyConfig& e = night.*entry.config;
        e.present = true;
        // Equal bounds leave the random draw one possible value: {"Varnok", 3} sets both to 3, and
        // he arrives three seconds in whatever the seed.
        e.MinSpawningTime = e.MaxSpawningTime = seconds;
      }
  game.world.scenes().Register("Night2", [night](engine::Scene& scene) { NightScene::Build(scene, night); });
  game.world.scenes().LoadNow("Night2");
}

TEST(EnemyTips, EachComesWithItsPictureTheFirstTimeItAppearsAndOnceSeenNeverAgain) {
  const auto dir = GameWorld::FreshDataDir();
  auto game = std::make_unique<GameWorld>(dir, 1);
  LoadNight2With(*game, {{"Varnok", 3}});
  // He arrives at 3 s, so the two looks at 2.5 s and 3.5 s stand on either side of it.
  game->Advance(2.5);
  EXPECT_EQ(EnemyTip(*game), "") << "not before he appears";
  game->Advance(1);
  EXPECT_EQ(EnemyTip(*game), "Varnok") << "on a camera the player is not watching, too";
  engine::GameObject* tip = game->Object("TipVarnok");
  EXPECT_EQ(tip->FindChild("TipPicture")->GetComponent<engine::Image>()->sprite(), "OnFeed/Varnok");
  EXPECT_EQ(tip->FindChild("TipName")->GetComponent<engine::Text>()->text, "Varnok");
  ASSERT_TRUE(game->actions.Dismiss());
  EXPECT_EQ(EnemyTip(*game), "");
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool(NightHelpBuilder::EnemyTipPreference("Varnok")));

  // On any later night, after a restart too, he is no news.
  game->world.SendApplicationPause(true);
  game.reset();
  game = std::make_unique<GameWorld>(dir, 2);
  LoadNight2With(*game, {{"Varnok", 3}});
  // Four seconds is past his arrival at 3 s, so an empty answer comes from the save and not from
  // looking too early.
  game->Advance(4);
  EXPECT_EQ(EnemyTip(*game), "");
}

TEST(EnemyTips, ThoseWhoComeTogetherWaitTheirTurn) {
  GameWorld game(GameWorld::FreshDataDir(), 1);
  LoadNight2With(game, {{"Varnok", 2}, {"PictureBrutan", 3}});
  game.Advance(4);
  EXPECT_EQ(EnemyTip(game), "Varnok");
  ASSERT_TRUE(game.actions.Dismiss());
  // By 4 s both have arrived, at 2 s and 3 s, but the first tip still stood. The next follows its
  // dismissal at once, with no frame advanced between.
  EXPECT_EQ(EnemyTip(game), "PictureBrutan");
  ASSERT_TRUE(game.actions.Dismiss());
  EXPECT_EQ(EnemyTip(game), "");
}

TEST(EnemyTips, AKillScreenPutsTheTipAwayUnreadAndAContinueBringsItBack) {
  GameWorld game(GameWorld::FreshDataDir(), 1);
  LoadNight2With(game, {{"Varnok", 2}});
  game.Advance(2.5);
  ASSERT_EQ(EnemyTip(game), "Varnok");
  // The kill is called directly on the manager, so the moment does not depend on how long Varnok
  // takes to attack.
  KillerManager::singleton().Get()->Kill(Enemies::Enemy::Varnok);
  game.Advance(0.5);
  EXPECT_EQ(EnemyTip(game), "");
  // A tip hidden by the kill screen is not marked as seen, unlike one put away by Dismiss. Were
  // the mark set here, the tip could not come back after the continue.
  EXPECT_FALSE(PlayerPrefsSafeX::GetBool(NightHelpBuilder::EnemyTipPreference("Varnok")));
  ASSERT_TRUE(game.actions.Continue());
  game.Advance(0.5);
  EXPECT_EQ(EnemyTip(game), "Varnok");
}

TEST(HowToSurvive, ThePauseScreenOpensTheFactsAboutWhoTheNightBringsBeforeTheGameIsWon) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night1");
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.HowTo());
  EXPECT_TRUE(game.Look().ShowsPage(present::Screen::HowTo, present::EnemyKind::Varnok));
  EXPECT_FALSE(game.Look().Shows(present::Screen::Pause)) << "the page stands in for the pause screen";
  EXPECT_EQ(game.TextOf("PageNumber"), "1 / 3") << "night 1 brings Varnok, Thin Brutan and, late, Dominik";
  EXPECT_EQ(game.Object("PageVarnok")->FindChild("Picture")->GetComponent<engine::Image>()->sprite(),
            "OnFeed/Varnok")
      << "he is met on the feeds: the page shows him as a feed does";
  ASSERT_TRUE(game.actions.Next());
  EXPECT_TRUE(game.Look().ShowsPage(present::Screen::HowTo, present::EnemyKind::ThinBrutan));
  const std::string counter =
      game.Object("PageThinBrutan")->FindChild("Counter")->GetComponent<engine::Text>()->text;
  EXPECT_EQ(counter, "switch the lamp on: he leaves after about 3 s (the dark time he had counted is kept)");
  EXPECT_EQ(game.Object("PageThinBrutan")->FindChild("Picture")->GetComponent<engine::Image>()->sprite(),
            "Portrait/ThinBrutan")
      << "beside his facts: he is met in the office, not on a feed";
  const std::string clock = game.Look().clock;
  // Even at 1.65 s a minute, the slowest clock the whole-night tests reckon with, 20 s would move
  // a running clock on by about 12 minutes.
  game.Advance(20);
  EXPECT_EQ(game.Look().clock, clock) << "still paused";
  ASSERT_TRUE(game.actions.Close());
  EXPECT_TRUE(game.Look().Shows(present::Screen::Pause));
  ASSERT_TRUE(game.actions.Resume());
}

}  // namespace
