// ImportantBrutan: where the player is when it arrives decides its visit: a camera blackout or a drive-off.
#include "game/enemies/ImportantBrutan.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

class ImportantBrutanTest : public OfficeFixture {
 public:
  void LoadImportant() {
    Load([&](engine::Scene& scene) {
      important = &AddEnemy<ImportantBrutan>(scene, "ImportantBrutan");
      important->TimeDeactiveCameras = 2.5f;
      important->Cameras = cameras = Objects(scene, "Cameras", 1, true).front();
      important->ImportantBrut = figure = Objects(scene, "Important figure", 1).front();
    });
  }

  ImportantBrutan* important = nullptr;
  engine::GameObject* cameras = nullptr;
  engine::GameObject* figure = nullptr;
};

TEST_F(ImportantBrutanTest, ArrivingWhileThePlayerWatchesTheMonitorItKnocksOutTheCamerasWhateverHeDoesNext) {
  LoadImportant();
  EXPECT_EQ(EnemyPlace::importantBrutan().Get(), important);
  ToMonitor();
  Run(2.05);
  ASSERT_TRUE(Logged("Spawn ImportantBrutan"));
  EXPECT_TRUE(EnemyPlace::Active_ImportantBrutan());
  EXPECT_TRUE(important->unlookCountdown().IsPlaying());
  ToArmchair();  // nothing re-decides its countdown
  EXPECT_TRUE(important->unlookCountdown().IsPlaying());
  Run(3.0);  // strikes at 5
  EXPECT_FALSE(cameras->activeSelf());
  EXPECT_FALSE(figure->activeSelf());  // at the armchair it goes without a lag
  EXPECT_FALSE(EnemyPlace::Active_ImportantBrutan());
  Run(2.4);  // back at 7.5
  EXPECT_FALSE(cameras->activeSelf());
  Run(0.1);
  EXPECT_TRUE(cameras->activeSelf());
}

TEST_F(ImportantBrutanTest, ArrivingWhileThePlayerSitsInTheArmchairItIsDrivenOffWithoutAStrike) {
  LoadImportant();
  Run(2.05);
  EXPECT_TRUE(important->lookCountdown().IsPlaying());
  ToMonitor();
  EXPECT_TRUE(important->lookCountdown().IsPlaying());
  Run(4.0);  // driven off at 6, behind a third of a second of lag at the monitor
  EXPECT_TRUE(Logged("Kill"));
  EXPECT_FALSE(EnemyPlace::Active_ImportantBrutan());
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_FALSE(office.screen->activeSelf());
  Run(0.3);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_TRUE(office.screen->activeSelf());
  EXPECT_TRUE(cameras->activeSelf());
  EXPECT_FALSE(Logged("UnLook Complete"));
}

}  // namespace
}  // namespace enemytest
