// The menu's supply drop: a kept countdown that runs on across closing the game, less the time it was
// closed, ticks on through the nights, and delivers one spare continue for the next night.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/SupplyDrop.h"
#include "game/night/KillerManager.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/SupplyDropBuilder.h"
#include "scenes/present/FramePresenter.h"
#include "tests/scenes/GameWorld.h"

namespace {

constexpr double kDrop = SupplyDropBuilder::kMinutes * 60.0;

std::string Clock(GameWorld& game) {
  return game.TextOf("SupplyClock");
}

float Bar(GameWorld& game) {
  return game.Object("SupplyBar")->GetComponent<engine::Image>()->fillAmount;
}

void ToNightOne(GameWorld& game) {
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Skip());
  ASSERT_TRUE(game.AdvanceToScene("Night1", 3));
}

void ToMenu(GameWorld& game) {
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 1));
}

// Orders supplies, closes the game two minutes before they arrive, and opens it `closedSeconds` later by
// the wall clock.
std::unique_ptr<GameWorld> ReopenedAfterOrdering(TestWallClock& wall, double closedSeconds) {
  const auto dir = GameWorld::FreshDataDir();
  auto game = std::make_unique<GameWorld>(dir, 1, &wall);
  EXPECT_TRUE(game->actions.Supplies());
  game->Advance(kDrop - 120, 0.5);
  const engine::Duration closedAt = game->world.RealTime();
  game.reset();
  wall.offset = closedAt + engine::Seconds(closedSeconds);
  return std::make_unique<GameWorld>(dir, 2, &wall);
}

TEST(SupplyDrop, AnOrderCountsDownTheTimeAndDrainsTheBarFromFull) {
  GameWorld game(GameWorld::FreshDataDir());
  EXPECT_TRUE(game.Shown("OrderSuppliesButton"));
  EXPECT_FALSE(game.Shown("SupplyCountdown"));
  ASSERT_TRUE(game.actions.Supplies());
  EXPECT_EQ(Clock(game), "00 : 10 : 00");
  EXPECT_EQ(Bar(game), 1.0f);
  EXPECT_FALSE(game.Shown("OrderSuppliesButton"));
  EXPECT_TRUE(game.Shown("SupplyCountdown"));
  EXPECT_FALSE(game.actions.Supplies()) << "one order at a time";
  game.Advance(kDrop / 2, 0.5);
  EXPECT_EQ(Clock(game), "00 : 05 : 00");
  EXPECT_FLOAT_EQ(Bar(game), 0.5f);
}

// The bar as the player sees it: the width of its drawn part. A plain picture is drawn to its fill from
// the left by every renderer; a gradient is drawn whole.
float DrawnBar(GameWorld& game) {
  present::FramePresenter presenter(game.world);
  present::Frame frame;
  presenter.Present(frame);
  for (const present::Widget& w : frame.widgets)
    if (w.target.Get() && w.target.Get()->name == "SupplyBar")
      return w.art.kind == present::ArtKind::Plain ? w.rect.w * w.fillAmount : w.rect.w;
  ADD_FAILURE() << "no bar in view";
  return 0;
}

TEST(SupplyDrop, TheBarVisiblyDrainsAndWhatAnOrderBringsIsToldBeforeItIsCollected) {
  GameWorld game(GameWorld::FreshDataDir());
  EXPECT_TRUE(game.Shown("SupplyGivesLabel")) << "told before the order";
  ASSERT_TRUE(game.actions.Supplies());
  game.Advance(2, 0.5);
  ASSERT_EQ(Clock(game), "00 : 09 : 58");
  const float early = DrawnBar(game);
  game.Advance(97, 0.5);
  ASSERT_EQ(Clock(game), "00 : 08 : 21");
  EXPECT_GT(early - DrawnBar(game), 60) << "pixels drained in 97 seconds";
  EXPECT_TRUE(game.Shown("SupplyGivesLabel")) << "and while it is on its way";
  game.Advance(kDrop, 0.5);
  ASSERT_TRUE(game.actions.Collect());
  EXPECT_FALSE(game.Shown("SupplyGivesLabel"));
  EXPECT_TRUE(game.Shown("SpareLabel"));
}

TEST(SupplyDrop, ClosingWithTwoMinutesLeftAndReopeningThirtySecondsLaterLeavesOneAndAHalf) {
  const auto dir = GameWorld::FreshDataDir();
  TestWallClock wall;
  auto game = std::make_unique<GameWorld>(dir, 1, &wall);
  ASSERT_TRUE(game->actions.Supplies());
  game->Advance(kDrop - 120, 0.5);
  ASSERT_EQ(Clock(*game), "00 : 02 : 00");
  // The wall clock has gone on as the game ran; it goes on 30 s more while the game is closed.
  const engine::Duration closedAt = game->world.RealTime();
  game.reset();
  wall.offset = closedAt + engine::Seconds(30);
  game = std::make_unique<GameWorld>(dir, 2, &wall);
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Duration{0}) << "taken off once, by the menu's start";
  EXPECT_EQ(Clock(*game), "00 : 01 : 30");
  EXPECT_TRUE(game->Shown("SupplyCountdown"));
  game->Advance(10, 0.5);
  EXPECT_EQ(Clock(*game), "00 : 01 : 20");
}

TEST(SupplyDrop, TheClosedTimeIsTakenOffOnceNotAgainAtEachVisitOfTheMenu) {
  TestWallClock wall;
  auto game = ReopenedAfterOrdering(wall, 30);
  ASSERT_EQ(Clock(*game), "00 : 01 : 30");

  // The night's heartbeat ticks the kept countdown on while the menu is gone.
  ToNightOne(*game);
  game->Advance(20, 0.5);
  ToMenu(*game);
  const double away = game->Now();
  EXPECT_EQ(Clock(*game), fmt::format("00 : 01 : {:02}", 90 - static_cast<int>(away) - 60)) << away;
}

TEST(SupplyDrop, ADropThatArrivesWhileTheGameIsClosedWaitsToBeCollected) {
  TestWallClock wall;
  auto game = ReopenedAfterOrdering(wall, 300);
  EXPECT_FALSE(game->Shown("SupplyCountdown"));
  EXPECT_TRUE(game->Shown("CollectSuppliesButton"));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("TurnOnTimeSystem" + std::string(SupplyDropBuilder::kCountdownName), 9),
            0);
  ASSERT_TRUE(game->actions.Collect());
  EXPECT_TRUE(SupplyDrop::HasSpare());
  EXPECT_TRUE(game->Shown("SpareLabel"));
  EXPECT_TRUE(game->Shown("OrderSuppliesButton"));
  EXPECT_FALSE(game->actions.Collect()) << "one drop, collected once";
}

TEST(SupplyDrop, ADropThatArrivesDuringANightIsThereBackInTheMenu) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Supplies());
  game.Advance(kDrop - 30, 0.5);
  ToNightOne(game);
  game.Advance(40, 0.5);
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 1));
  EXPECT_TRUE(game.Shown("CollectSuppliesButton"));
  EXPECT_FALSE(game.Shown("SupplyCountdown"));
}

TEST(SupplyDrop, ADropThatRunsOutInTheMenuDeliversOnceAndAnotherOrderStartsAfresh) {
  const auto dir = GameWorld::FreshDataDir();
  auto game = std::make_unique<GameWorld>(dir);
  ASSERT_TRUE(game->actions.Supplies());
  game->Advance(60, 0.5);
  game.reset();
  game = std::make_unique<GameWorld>(dir);  // runs on from the kept time
  ASSERT_TRUE(game->Shown("SupplyCountdown"));
  game->Advance(kDrop, 0.5);
  ASSERT_TRUE(game->Shown("CollectSuppliesButton"));
  ASSERT_TRUE(game->actions.Collect());
  // The countdown that ran on still holds its spent time; the order starts it afresh all the same.
  ASSERT_TRUE(game->actions.Supplies());
  EXPECT_EQ(Clock(*game), "00 : 10 : 00");
  EXPECT_TRUE(game->Shown("SupplyCountdown"));
  EXPECT_FALSE(game->Shown("CollectSuppliesButton"));
}

TEST(SupplyDrop, TheSpareContinueIsOneMoreThanTheNightsAllowanceAndIsUsedUpByIt) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt(SupplyDrop::kSpare, 1); });
  GameWorld game(dir);
  EXPECT_TRUE(game.Shown("SpareLabel"));
  ToNightOne(game);
  for (int i = 0; i < 4; ++i) {
    KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
    ASSERT_TRUE(game.actions.Continue());
    EXPECT_EQ(game.Look().killer, present::EnemyKind::None) << "continue " << i + 1;
    EXPECT_EQ(SupplyDrop::HasSpare(), i < 3) << "continue " << i + 1;
    game.Advance(6);
  }
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Continue})) << "the spare is spent";

  // A reload gives the night's own allowance back, without the spare.
  ASSERT_TRUE(game.actions.Reload());
  game.Advance(0.1);
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  ASSERT_TRUE(game.actions.Continue());
  EXPECT_EQ(game.Find<ContinueOffer>()->CountContinueMax, 3);
}

TEST(SupplyDrop, PausingTheMenuHoldsTheCountdown) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Supplies());
  game.Advance(5);
  game.world.SendApplicationPause(true);  // the menu pauses only for the system
  game.Advance(60, 0.5);
  EXPECT_EQ(Clock(game), "00 : 09 : 55");
}

}  // namespace
