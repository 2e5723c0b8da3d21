// ThinBrutan: comes only while the lamp is off, screams when left alone, leaves with a sound.
#include "game/enemies/ThinBrutan.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

// Covers ThinBrutan's visit from the lamp check to his exit. His 2 s delay ends in a visit only if
// the lamp is off at that moment; he then has a 3 s unlook countdown whose end brings the scream
// and his departure. The tests follow this through his figure, his two sounds and the log.
class ThinBrutanTest : public OfficeFixture {
 public:
  void LoadThin() {
    Load([&](engine::Scene& scene) {
      thin = &AddEnemy<ThinBrutan>(scene, "ThinBrutan");
      thin->SpawnSound = spawnSound = Sound(scene, "Thin steps");
      thin->KillSound = killSound = Sound(scene, "Thin leaves");
      thin->Scrimak = scream = Objects(scene, "Scream", 1).front();
      thin->ThinBrutanFigure = figure = Objects(scene, "Thin figure", 1).front();
    });
  }

  ThinBrutan* thin = nullptr;
  engine::AudioSource* spawnSound = nullptr;
  engine::AudioSource* killSound = nullptr;
  engine::GameObject* scream = nullptr;
  engine::GameObject* figure = nullptr;
};

TEST_F(ThinBrutanTest, WhileTheLampIsOnEachDelayEndPutsTheVisitOffByAWholeNewDelay) {
  LoadThin();
  office.lamp->active = true;
  Run(4.05);  // the delays ended at 2 and 4
  EXPECT_FALSE(Logged("Spawn ThinBrutan"));
  EXPECT_FALSE(figure->activeSelf());
  // Switching the lamp off at 4.05 does not bring him at once: the delay begun at 4 must still run
  // out, so he is absent at 5.05 and present at 6.05.
  office.lamp->active = false;
  Run(1.0);
  EXPECT_FALSE(Logged("Spawn ThinBrutan"));
  Run(1.0);  // the third delay ends at 6
  EXPECT_EQ(LogCount("Spawn ThinBrutan"), 1u);
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_TRUE(spawnSound->isPlaying());
  EXPECT_TRUE(thin->unlookCountdown().IsPlaying());
}

TEST_F(ThinBrutanTest, HisStrikeShowsTheScreamForTwoSecondsAndHeLeavesWithHisSound) {
  LoadThin();
  Run(2.05);
  ASSERT_TRUE(figure->activeSelf());
  Run(3.0);  // strikes at 5
  EXPECT_TRUE(scream->activeSelf());
  EXPECT_TRUE(Logged("Kill"));
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(spawnSound->isPlaying());
  // The leaving sound is checked by its play count, which holds even if the clip has already
  // ended.
  EXPECT_EQ(killSound->PlayCount(), 1u);
  // The scream lasts from 5 to 7, so it is still up at 6.95 and gone at 7.05.
  Run(1.9);
  EXPECT_TRUE(scream->activeSelf());
  Run(0.1);
  EXPECT_FALSE(scream->activeSelf());
  EXPECT_EQ(LogCount("Spawn ThinBrutan"), 2u);  // back after a new delay, at 7
}

// A kill screen holds the night: his countdown waits under it and runs out after the continue.
TEST_F(ThinBrutanTest, HisStrikeWaitsUnderAKillScreenAndComesAfterTheContinue) {
  LoadThin();
  Run(2.05);
  office.killer->Kill(Enemies::Enemy::Quorrin);
  Run(30.0);
  EXPECT_FALSE(Logged("UnLook Complete"));
  EXPECT_TRUE(figure->activeSelf());
  office.killer->UnKill();
  Run(2.9);
  EXPECT_FALSE(Logged("UnLook Complete"));
  Run(0.1);  // 2.95 s of his 3 were left at the kill
  EXPECT_TRUE(Logged("UnLook Complete"));
  EXPECT_TRUE(scream->activeSelf());
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_EQ(killSound->PlayCount(), 1u);
}

// The win screen is up: no scream, and the night's end leaves him where he stands.
TEST_F(ThinBrutanTest, HisStrikeAfterTheWinShowsNoScreamAndHeStays) {
  LoadThin();
  Run(2.05);
  office.killer->Win();
  Run(3.0);
  EXPECT_TRUE(Logged("UnLook Complete"));
  EXPECT_FALSE(scream->activeSelf());
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_EQ(killSound->PlayCount(), 0u);
}

}  // namespace
}  // namespace enemytest
