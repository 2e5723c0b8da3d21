// The three office intruders once the night is won: their strikes still run, but nobody leaves or comes back.
#include <gtest/gtest.h>

#include "OfficeFixture.h"
#include "game/enemies/ImportantBrutan.h"
#include "game/enemies/Quorrin.h"
#include "game/enemies/ThinBrutan.h"
#include "game/menu/PlayNight.h"

namespace enemytest {
namespace {

class OfficeIntrudersTest : public OfficeFixture {
 public:
  // All three arrive at 1 s and strike at 4 s unless driven off; the clock is too slow to end the night.
  void LoadIntruders() {
    const Timing timing{1, 1, 50, 3};
    Load(
        [&](engine::Scene& scene) {
          thin = &AddEnemy<ThinBrutan>(scene, "ThinBrutan", timing);
          thin->SpawnSound = Sound(scene, "Thin steps");
          thin->KillSound = Sound(scene, "Thin leaves");
          thin->Scrimak = scream = Objects(scene, "Scream", 1).front();
          thin->ThinBrutanFigure = thinFigure = Objects(scene, "Thin figure", 1).front();

          important = &AddEnemy<ImportantBrutan>(scene, "ImportantBrutan", timing);
          important->ImportantBrut = importantFigure = Objects(scene, "Important figure", 1).front();
          important->Cameras = cameras = Objects(scene, "Cameras", 1, true).front();
          important->TimeDeactiveCameras = 2;

          quorrin = &AddEnemy<Quorrin>(scene, "Quorrin", timing);
          quorrin->SpawnSound = Sound(scene, "Quorrin hum");
          quorrin->Quorring = quorrinFigure = Objects(scene, "Quorrin figure", 1).front();
        },
        kPlaces, 100.0f);
  }

  ThinBrutan* thin = nullptr;
  ImportantBrutan* important = nullptr;
  Quorrin* quorrin = nullptr;
  engine::GameObject* scream = nullptr;
  engine::GameObject* thinFigure = nullptr;
  engine::GameObject* importantFigure = nullptr;
  engine::GameObject* cameras = nullptr;
  engine::GameObject* quorrinFigure = nullptr;
};

TEST_F(OfficeIntrudersTest, AfterTheWinTheirStrikesStillRunButTheyStayWithTheirSoundsAndNeverComeBack) {
  LoadIntruders();
  ToMonitor();  // ImportantBrutan arriving now runs his unlook countdown to the camera blackout
  Run(1.5);
  ASSERT_TRUE(thinFigure->activeSelf());
  ASSERT_TRUE(importantFigure->activeSelf());
  ASSERT_TRUE(quorrinFigure->activeSelf());
  PlayNight::_SceneNumber() = 1;
  office.killer->Win();

  Run(2.6);  // past the strikes at 4 s
  EXPECT_EQ(LogCount("UnLook Complete"), 3u);
  EXPECT_FALSE(scream->activeSelf()) << "the win screen is up";
  EXPECT_FALSE(cameras->activeSelf()) << "the blackout happens all the same";
  EXPECT_EQ(LogCount("Game Over"), 0u) << "Quorrin's kill is refused";
  EXPECT_TRUE(thinFigure->activeSelf());
  EXPECT_TRUE(thin->SpawnSound->isPlaying());
  EXPECT_FALSE(thin->KillSound->isPlaying());
  EXPECT_TRUE(importantFigure->activeSelf());
  EXPECT_TRUE(EnemyPlace::Active_ImportantBrutan());
  EXPECT_TRUE(quorrinFigure->activeSelf());
  EXPECT_TRUE(quorrin->SpawnSound->isPlaying());
  EXPECT_TRUE(EnemyPlace::Active_Quorrin());

  Run(10);
  EXPECT_TRUE(cameras->activeSelf()) << "the blackout ends on its own timer";
  EXPECT_EQ(LogCount("Spawn ThinBrutan"), 1u);
  EXPECT_EQ(LogCount("Spawn ImportantBrutan"), 1u);
  EXPECT_EQ(LogCount("Spawn Quorrin"), 1u);
}

}  // namespace
}  // namespace enemytest
