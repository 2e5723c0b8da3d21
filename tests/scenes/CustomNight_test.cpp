// The custom night from the menu: its screen, the night it launches, the best score and the stars it keeps.
#include <gtest/gtest.h>

#include "game/menu/CustomNightScore.h"
#include "game/night/NightTime.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/CustomNightMenu.h"
#include "scenes/CustomNightScene.h"
#include "scenes/PlayerPace.h"
#include "scenes/SceneControls.h"
#include "scenes/SurvivalChance.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The tests play through whole game worlds, and what one world leaves for the next passes through
// the save in a shared data folder: WinGame edits that save before a world opens on it, and
// WinCustomNight plays in a world of its own and saves at the end. Controls are pressed by name
// and results read from the texts on screen and the stored preferences. The chance tests put their
// own SurvivalChance factory into the world, which has to happen before the custom screen opens,
// since opening it asks for the first chance.
void WinGame(const std::filesystem::path& dir) {
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("GameWin", 1); });
}

// Plays the custom night at `levels` from the menu to its win: the clock's end, as the last tick raises it.
void Open(GameWorld& game) {
  game.Advance(1);
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("custom"));
  game.Advance(0.1);
}

void WinCustomNight(const std::filesystem::path& dir, const CustomLevels& levels) {
  GameWorld game(dir);
  Open(game);
  game.Find<CustomNightMenu>()->Choose(levels);
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("start"));
  ASSERT_TRUE(game.AdvanceToScene(CustomNightScene::kName));
  game.Advance(1);
  // Raises the end of the night by hand, so the win does not hang on surviving the chosen levels.
  NightTime::onTimeEnd().Invoke();
  EXPECT_TRUE(game.Logged("Game Win"));
  // Puts the score into the folder, where the test's next GameWorld reads it.
  Core::JSONController::singleton()->Save_JSON();
}

TEST(CustomNight, TheMenuOffersItOnlyOnceTheGameIsWon) {
  const auto dir = GameWorld::FreshDataDir();
  {
    // This world is gone at the end of its block, before WinGame edits the save in the same
    // folder.
    GameWorld game(dir);
    game.Advance(1);
    EXPECT_FALSE(game.Shown("CustomNightButton"));
    EXPECT_FALSE(game.Shown("Stars"));
  }
  WinGame(dir);
  GameWorld game(dir);
  game.Advance(1);
  EXPECT_TRUE(game.Shown("CustomNightButton"));
  // One filled star and two empty ones: winning the game is enough for the first.
  EXPECT_EQ(game.TextOf("Stars"), "\u2605\u2606\u2606");
  Open(game);
  EXPECT_TRUE(game.Shown("CustomNightPanel"));
  // A first visit opens on the night that plays like night 3.
  EXPECT_EQ(game.TextOf("VarnokLevel"), "5");
  // The number picks the enemy, counted from 1, so 1 is Varnok.
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("raise", 1));
  EXPECT_EQ(game.TextOf("VarnokLevel"), "6");
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("preset 10"));
  EXPECT_EQ(game.TextOf("VarnokLevel"), "10");
  EXPECT_EQ(game.TextOf("QuorrinLevel"), "0");
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("lower", 9));  // already 0, stays there
  EXPECT_EQ(game.TextOf("QuorrinLevel"), "0");
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("close"));
  EXPECT_FALSE(game.Shown("CustomNightPanel"));
}

TEST(CustomNight, AWinKeepsTheBestScoreAndTheStarsItEarnedAndTheMenuShowsThem) {
  const auto dir = GameWorld::FreshDataDir();
  WinGame(dir);
  WinCustomNight(dir, CustomLevels::FourAtTen());
  {
    GameWorld game(dir);
    Open(game);
    // Four enemies at 10 earned the second star, next to the one for the game.
    EXPECT_EQ(game.TextOf("Stars"), "\u2605\u2605\u2606");
    EXPECT_EQ(PlayerPrefsSafe::GetInt(CustomNightScore::kBestScore, 0), 40);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 1), 1) << "a custom win stores no night to play";
    // The screen opens on the night last played.
    EXPECT_EQ(game.TextOf("VarnokLevel"), "10");
  }
  // A lower score leaves the best as it was.
  CustomLevels low;
  // A score of 1 against the 40 already kept.
  low["Varnok"] = 1;
  WinCustomNight(dir, low);
  WinCustomNight(dir, CustomLevels::All(20));
  GameWorld game(dir);
  game.Advance(1);
  // Ten enemies at 20 each.
  EXPECT_EQ(PlayerPrefsSafe::GetInt(CustomNightScore::kBestScore, 0), 200);
  EXPECT_EQ(game.TextOf("Stars"), "\u2605\u2605\u2605");
}

TEST(CustomNight, AKilledNightKeepsNoScore) {
  const auto dir = GameWorld::FreshDataDir();
  WinGame(dir);
  GameWorld game(dir);
  Open(game);
  game.Find<CustomNightMenu>()->Choose(CustomLevels::All(20));
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("start"));
  ASSERT_TRUE(game.AdvanceToScene(CustomNightScene::kName));
  // Nobody defends the night, so with every level at 20 the kill has to come within these 400
  // seconds.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Logged("Game Over"); }, 400));
  // The clock's end is raised after the kill and must not count as a win.
  NightTime::onTimeEnd().Invoke();
  EXPECT_EQ(PlayerPrefsSafe::GetInt(CustomNightScore::kBestScore, 0), 0);
  EXPECT_FALSE(PlayerPrefsSafe::GetInt(CustomNightScore::kStarAllAtTwenty, 0));
}

TEST(CustomNight, KeptLevelsThatCannotBeReadAreALineAndTheNightOfNightThree) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] {
    PlayerPrefsSafe::SetInt("GameWin", 1);
    // 99 is above the highest level of 20, so the whole text is refused and the screen falls back
    // to level 5.
    PlayerPrefsSafe::SetString(CustomNightMenu::kChosenPreference, "Varnok=99");
  });
  GameWorld game(dir);
  Open(game);
  EXPECT_TRUE(game.Logged("the kept levels \"Varnok=99\" cannot be read"));
  EXPECT_EQ(game.TextOf("VarnokLevel"), "5");
}

}  // namespace

namespace {

// A chance the test hands out when it likes: until then every look gives nothing.
struct HeldChance : SurvivalChance {
  // Empty stands for work still going on; a test fills it in to finish the work.
  std::optional<Estimate> result;
  bool cancelled = false;
  std::optional<Estimate> Poll() override { return result; }
  void Cancel() override { cancelled = true; }
  // Stays false even after Cancel, so a cancelled chance still counts as busy.
  bool Idle() const override { return false; }
};

// What the game asked for, and a borrowed pointer to the chance it got. The game owns the chance,
// so the pointer is good only as long as the game keeps it; the test of a new choice reads the
// first chance after the second was made and needs it still alive.
struct ChanceMade {
  CustomLevels levels;
  double reaction = 0;
  HeldChance* chance = nullptr;
};

// The factory stays in the world and holds made by reference, so the vector has to exist whenever
// the game asks for a chance.
void OfferHeldChances(GameWorld& game, std::vector<ChanceMade>& made) {
  SurvivalChance::Of(game.world) = [&made](const CustomLevels& levels, double reaction) {
    auto chance = std::make_unique<HeldChance>();
    // The raw pointer is taken before ownership moves to the caller; the move leaves the object
    // where it is.
    made.push_back({levels, reaction, chance.get()});
    return std::unique_ptr<SurvivalChance>(std::move(chance));
  };
}

TEST(CustomNightChance, TheFramesGoOnWhileItIsWorkedOutAndItShowsOnceDone) {
  const auto dir = GameWorld::FreshDataDir();
  WinGame(dir);
  GameWorld game(dir);
  std::vector<ChanceMade> made;
  OfferHeldChances(game, made);
  Open(game);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].levels, CustomLevels::All(5));
  // This save keeps no pace of the player's, so the quick one is used.
  EXPECT_DOUBLE_EQ(made[0].reaction, CustomNightMenu::kQuickReaction);
  const double before = game.Now();
  game.Advance(2);
  // Nearly two seconds went by although the chance gave nothing, so no frame waited for it.
  EXPECT_GT(game.Now(), before + 1.9);
  EXPECT_EQ(game.TextOf("CustomNightChance"), "Working out your chance ...");
  // 74 of 200 is the 37 % expected below.
  made[0].chance->result = SurvivalChance::Estimate{200, 74, 0.3, 0.44};
  game.Advance(0.1);
  EXPECT_EQ(game.TextOf("CustomNightChance"), "Chance to survive at a quick pace: 37 %");
}

TEST(CustomNightChance, ANewChoiceAsksTheOldWorkToStopAndStartsAfreshAtThePlayersPace) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] {
    PlayerPrefsSafe::SetInt("GameWin", 1);
    PlayerPrefsSafe::SetFloat(KeptPace::kPreference, 0.8f);
  });
  GameWorld game(dir);
  std::vector<ChanceMade> made;
  OfferHeldChances(game, made);
  Open(game);
  ASSERT_TRUE(game.Find<SceneControls>()->Perform("raise", 1));
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(made[0].chance->cancelled);
  // Index 0 is the enemy that raise calls 1: the opening level 5 plus one.
  EXPECT_EQ(made[1].levels.level[0], 6);
  // The pace was stored as a float, so 0.8 comes back only nearly equal as a double.
  EXPECT_NEAR(made[1].reaction, 0.8, 1e-6);
  made[1].chance->result = SurvivalChance::Estimate{200, 100, 0.43, 0.57};
  game.Advance(0.1);
  EXPECT_EQ(game.TextOf("CustomNightChance"), "Chance to survive at your pace: 50 %");
}

TEST(CustomNightChance, WithoutAWayToWorkItOutTheScreenShowsNone) {
  const auto dir = GameWorld::FreshDataDir();
  WinGame(dir);
  GameWorld game(dir);
  Open(game);
  // No factory was put into this world, so there is nothing to ask.
  EXPECT_FALSE(game.Shown("CustomNightChance"));
}

}  // namespace
