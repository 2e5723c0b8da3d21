// Quorrin: kills unless the buy button, with the lamp on and the generator off, drives him off in time.
#include "game/enemies/Quorrin.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

// Checks what holds Quorrin back and what happens when he goes. The tests set the generator and
// lamp, let him arrive at 2 s, then either press the buy button to run his 4 s look countdown or
// leave him to his 3 s unlook one. Outcomes are read from log lines, the kill screens, his figure
// and his sound.
class QuorrinTest : public OfficeFixture {
 public:
  void LoadQuorrin() {
    Load([&](engine::Scene& scene) {
      quorrin = &AddEnemy<Quorrin>(scene, "Quorrin");
      quorrin->SpawnSound = sound = Sound(scene, "Quorrin hum");
      quorrin->Quorring = figure = Objects(scene, "Quorrin figure", 1).front();
    });
  }

  Quorrin* quorrin = nullptr;
  engine::AudioSource* sound = nullptr;
  engine::GameObject* figure = nullptr;
};

TEST_F(QuorrinTest, TheBuyButtonInTheLightRunsHisLookCountdownAndAnyOtherActionPausesItKeepingItsProgress) {
  LoadQuorrin();
  // Both switches are set before he arrives, because the buy press counts only with the generator
  // off and the lamp on.
  office.generator->active = false;
  office.lamp->active = true;
  Run(2.05);
  ASSERT_TRUE(EnemyPlace::Active_Quorrin());
  EXPECT_EQ(EnemyPlace::quorrin().Get(), quorrin);
  EXPECT_TRUE(quorrin->unlookCountdown().IsPlaying());
  office.buy->BuyVexlo();
  EXPECT_TRUE(quorrin->lookCountdown().IsPlaying());
  Run(2.0);
  office.lamp->onClick();  // off
  EXPECT_TRUE(quorrin->unlookCountdown().IsPlaying());
  // Relighting the lamp alone does not resume the look countdown; it takes another buy press.
  office.lamp->onClick();  // on again: still no buy, so still unlook
  EXPECT_TRUE(quorrin->unlookCountdown().IsPlaying());
  office.buy->BuyVexlo();
  // Brings the look total to 3.95 s of the 4 s needed, so a countdown that lost its first 2 s
  // would fail the next step.
  Run(1.95);
  EXPECT_FALSE(Logged("Look Complete"));
  Run(0.1);  // 2 s counted before, 2 s now
  EXPECT_TRUE(Logged("Look Complete"));
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(AnyKillScreen());
}

TEST_F(QuorrinTest, DrivenOffHisSoundFadesOutOverASecondAndTheNextVisitPlaysItAtFullVolume) {
  LoadQuorrin();
  office.generator->active = false;
  office.lamp->active = true;
  Run(2.05);
  ASSERT_TRUE(sound->isPlaying());
  office.buy->BuyVexlo();
  Run(4.0);
  ASSERT_TRUE(Logged("Kill"));
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(EnemyPlace::Active_Quorrin());
  EXPECT_TRUE(sound->isPlaying());
  // Halfway through the fade, which began when the look ended at 6.05, so the volume must lie
  // strictly between 0 and 1.
  Run(0.5);
  EXPECT_GT(sound->volume, 0.0f);
  EXPECT_LT(sound->volume, 1.0f);
  Run(0.55);
  EXPECT_FALSE(sound->isPlaying());
  // The volume is put back once the sound has stopped; otherwise the next visit would play
  // silently.
  EXPECT_FLOAT_EQ(sound->volume, 1.0f);
  Run(1.0);  // back at 8.05
  EXPECT_EQ(LogCount("Spawn Quorrin"), 2u);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(sound->volume, 1.0f);
}

// The refusal comes from the five safe seconds after a continue: under a kill screen his countdown waits.
TEST_F(QuorrinTest, HisStrikeKillsWithHisScreenAndHeLeavesEvenWhenTheKillIsRefused) {
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe);
    world.log().ClearLines();
    LoadQuorrin();
    Run(2.05);
    if (safe) {
      office.killer->Kill(Enemies::Enemy::John);
      office.killer->UnKill();
    }
    Run(3.0);
    EXPECT_TRUE(Logged("UnLook Complete"));
    EXPECT_EQ(KillScreen(2), !safe);
    EXPECT_EQ(LogCount("Game Over"), 1u);
    EXPECT_TRUE(Logged("Kill"));
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(EnemyPlace::Active_Quorrin());
  }
}

}  // namespace
}  // namespace enemytest
