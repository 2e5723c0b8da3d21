// The win screen sums the night up: the time at the monitor, the visitors driven off, the continues
// used; and its first button is the next night.
#include "scenes/WinSummary.h"

#include <gtest/gtest.h>

#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/enemies/PictureBrutan.h"
#include "game/enemies/ScaryBrutan.h"
#include "game/enemies/Varnok.h"
#include "game/night/KillerManager.h"
#include "tests/scenes/NightWorld.h"

namespace {

const WinSummary& Summary(NightWorld& night) {
  return *night.world.scenes().Active()->FindComponent<WinSummary>();
}

TEST(WinSummary, CountsTheMonitorsGameTimeTheDriveOffsAndTheContinues) {
  NightWorld night(1);
  const NightConfig config = NightWorld::Alone("Night2", "Varnok", 2);
  night.LoadConfig(config);
  ASSERT_TRUE(night.actions.Monitor());
  night.Advance(1);
  // Varnok found and watched away: one drive-off.
  night.AdvanceUntil([&] { return night.Logged("Spawn Varnok on "); }, 5);
  for (int camera = 1; camera <= 6 && !night.Look().InFeed(present::EnemyKind::Varnok); ++camera) {
    night.actions.Camera(camera);
    night.Advance(0.05);
  }
  ASSERT_TRUE(night.Look().InFeed(present::EnemyKind::Varnok));
  ASSERT_TRUE(night.AdvanceUntil([&] { return night.Logged("Look Complete"); }, config.Varnok.TimeLook + 1));
  night.Advance(0.6);  // the picture comes back from the drive-off's lag
  ASSERT_TRUE(night.actions.Armchair());
  const double atMonitor = Summary(night).MonitorSeconds();
  // A kill, a long read of its screen (the night stands still), a continue; then a pause at the monitor.
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  night.Advance(30);
  ASSERT_TRUE(night.actions.Continue());
  night.Advance(6);
  ASSERT_TRUE(night.actions.Monitor());
  night.Advance(2);
  ASSERT_TRUE(night.actions.Pause());
  night.Advance(20);
  ASSERT_TRUE(night.actions.Resume());
  ASSERT_TRUE(night.actions.Armchair());
  KillerManager::singleton()->Win();
  night.Advance(0.5);
  const WinSummary& summary = Summary(night);
  EXPECT_NEAR(summary.MonitorSeconds(), atMonitor + 2, 0.1) << "neither the kill screen nor the pause counts";
  EXPECT_EQ(summary.DrivenOff(), 1);
  EXPECT_EQ(summary.ContinuesUsed(), 1);
  const std::string text =
      night.world.scenes().Active()->Find("WinSummary")->GetComponent<engine::Text>()->text;
  EXPECT_NE(text.find("visitors driven off: 1"), std::string::npos) << text;
  EXPECT_NE(text.find("continues used: 1"), std::string::npos) << text;
}

// The camera apparitions only show up and go: watching one away is no visitor sent off.
TEST(WinSummary, OnlyTheVisitorsThatComeForThePlayerCountAsDrivenOff) {
  struct Case {
    const char* who;
    Enemy* (*find)(engine::Scene&);
    int counted;
  };
  const Case cases[] = {
      {"Varnok", [](engine::Scene& s) -> Enemy* { return s.FindComponent<Varnok>(); }, 1},
      {"PictureBrutan", [](engine::Scene& s) -> Enemy* { return s.FindComponent<PictureBrutan>(); }, 0},
      {"ScaryBrutan", [](engine::Scene& s) -> Enemy* { return s.FindComponent<ScaryBrutan>(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    NightWorld night(1);
    night.LoadConfig(NightWorld::Alone("Night5", c.who, 3000));
    Enemy* enemy = c.find(*night.world.scenes().Active());
    ASSERT_NE(enemy, nullptr);
    night.Advance(0.5);
    enemy->LookComplete.Invoke();
    KillerManager::singleton()->Win();
    night.Advance(0.5);
    EXPECT_EQ(Summary(night).DrivenOff(), c.counted);
  }
}

TEST(WinSummary, TheFirstButtonIsTheNextNightAndAfterTheLastThereIsNone) {
  NightWorld night(1);
  night.LoadConfig(NightWorld::Alone("Night2", "Varnok", 3000));
  KillerManager::singleton()->Win();
  night.Advance(0.5);
  ASSERT_TRUE(night.actions.Perform(PlayerAction{PlayerAction::Kind::NextNight}));
  night.Advance(1);
  EXPECT_EQ(night.world.scenes().ActiveSceneName(), "Night3");

  NightWorld last(1);
  last.LoadConfig(NightWorld::Alone("Night5", "Varnok", 3000));
  KillerManager::singleton()->Win();
  last.Advance(0.5);
  EXPECT_FALSE(last.actions.CanPerform(PlayerAction{PlayerAction::Kind::NextNight}));
}

}  // namespace
