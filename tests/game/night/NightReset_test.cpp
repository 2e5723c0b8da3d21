// Leaving a night: one run of the reset hub clears every static slot and flag and kills every countdown.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/menu/PlayNight.h"
#include "game/night/KillerManager.h"
#include "game/night/NightTime.h"
#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

class NightResetTest : public nighttest::OfficeFixture {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) {
      BuildOffice(scene);
      engine::GameObject& clockObject = scene.CreateObject("Clock");
      clock = &clockObject.AddComponent<NightTime>();
      clock->TimeToSecond = 1;
      clock->TimeText = &clockObject.AddComponent<engine::Text>();
      killer = &scene.CreateObject("Killer").AddComponent<KillerManager>();
    });
    RegisterEnemies();
    EnemyPlace::scaryBrutan() = varnok;
    EnemyPlace::importantBrutan() = dominik;
    EnemyPlace::pictureBrutan() = john;
  }

  // Everything a night sets: the player at the monitor on camera 3, every flag up, countdowns running,
  // the night won.
  void PlayANight() {
    monitor->ToMonitor();
    cameraSwitch->SwitchCameraOn(3);
    call->FemilyButtom();
    QuorTrigger::buyVexlo() = true;
    EnemyPlace::Active_ImportantBrutan() = true;
    EnemyPlace::Active_pictureBrutan() = true;
    EnemyPlace::Active_Quorrin() = true;
    varnok->StartLook();
    dominik->StartUnLook();
    john->StartUnLook();
    quorrin->StartLook();
    PlayNight::_SceneNumber() = 2;
    killer->Win();
    Run(1);
  }

  void ExpectEverythingClear() {
    EXPECT_EQ(NightTime::singleton().Get(), nullptr);
    EXPECT_TRUE(NightTime::onTimeEnd().Empty());
    EXPECT_EQ(KillerManager::singleton().Get(), nullptr);
    EXPECT_TRUE(Enemy::ActivateSpawn());
    EXPECT_FALSE(MonitorTurn::MonitorActive());
    EXPECT_TRUE(CameraSwitch::SwitchCamera().Empty());
    EXPECT_EQ(CameraSwitch::lastCamera(), 0);
    ExpectRegistryEmpty();
    EXPECT_EQ(CheckTriggersEnemys::singleton().Get(), nullptr);
    EXPECT_FALSE(DominikTrigger::femilyactive());
    EXPECT_FALSE(QuorTrigger::buyVexlo());
    for (const Enemy* enemy : {varnok, dominik, john, quorrin}) {
      EXPECT_FALSE(enemy->lookCountdown().IsActive()) << enemy->gameObject().name;
      EXPECT_FALSE(enemy->unlookCountdown().IsActive()) << enemy->gameObject().name;
    }
  }

  NightTime* clock = nullptr;
  KillerManager* killer = nullptr;
};

TEST_F(NightResetTest, OneResetLeavesEverySlotAndFlagClearAndKillsEveryCountdown) {
  PlayANight();
  StaticReset::Reset();
  ExpectEverythingClear();
}

TEST_F(NightResetTest, ResetTwiceInARowIsTheSameAsOnce) {
  PlayANight();
  StaticReset::Reset();
  StaticReset::Reset();
  ExpectEverythingClear();
}

TEST_F(NightResetTest, TheOldSceneKeepsRunningHarmlesslyForTheFramesBeforeTheNextOneReplacesIt) {
  PlayANight();
  StaticReset::Reset();
  // The old scene's objects still run: devices, turns and the lag find their slots empty.
  monitor->ToArmchair();
  lamp->onClick();
  generator->UpdateState();
  world.Tap(dog->gameObject());
  buy->BuyVexlo();
  killer->Kill(Enemies::Enemy::Varnok);
  Run(10);
  for (const Enemy* enemy : {varnok, dominik, john, quorrin}) {
    EXPECT_FALSE(enemy->lookCountdown().IsActive());
  }
  Load([](engine::Scene& scene) { scene.CreateObject("Menu"); }, "BaseMenu");
  StaticReset::Reset();  // callbacks bound to the freed objects are skipped
  Run(1);
  EXPECT_EQ(KillerManager::singleton().Get(), nullptr);
}

}  // namespace
