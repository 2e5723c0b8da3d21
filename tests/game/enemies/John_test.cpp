// John: mutes the camera he leaves, heads for the office when the generator is off, kills there or shrinks
// away.
#include "game/enemies/John.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"
#include "engine/ui/Image.h"

namespace enemytest {
namespace {

// Follows John from his spawn at 2 s to his next step when a countdown ends. With the generator on
// he moves between cameras and mutes the picture he leaves; with it off he goes straight to the
// office at place 0, where he kills or is driven off by the barking dog. His figure there grows
// and shrinks through its scale. Devices are set after LoadJohn but before the first Run, so that
// his first visit sees them.
class JohnTest : public OfficeFixture {
 public:
  void LoadJohn(int countMoves) {
    Load([&](engine::Scene& scene) {
      figures = Objects(scene, "John figure", kPlaces);
      for (int i = 0; i < kPlaces; ++i) {
        // Pictures are appended while figures are replaced, so LoadJohn is meant to be called once
        // per test.
        pictures.push_back(
            &scene.CreateObject("Feed picture " + std::to_string(i)).AddComponent<engine::Image>());
      }
      john = &AddEnemy<John>(scene, "John");
      john->BrutOnCameras = figures;
      john->CountMoves = countMoves;
      john->TimeMuteCamera = 1.5f;
      john->Camers = pictures;
      john->generatorTrigger = office.generator;
    });
  }
  int MutedPictures() const {
    int muted = 0;
    for (const auto* picture : pictures) muted += picture->enabled() ? 0 : 1;
    return muted;
  }

  John* john = nullptr;
  std::vector<engine::GameObject*> figures;
  std::vector<engine::Image*> pictures;
};

TEST_F(JohnTest, WithTheGeneratorOffHeGoesStraightToTheOfficeAndKillsOnTheNextRunOutWithoutMuting) {
  LoadJohn(3);
  office.generator->active = false;
  Run(2.05);
  ASSERT_EQ(Places("Spawn John on "), std::vector<int>{0});
  EXPECT_TRUE(office.places[0]->Active_John);
  Run(2.0);
  EXPECT_NEAR(figures[0]->transform().localScale.x, 0.16f, 1e-4);
  Run(1.0);  // the unlook countdown runs out at 5
  EXPECT_TRUE(KillScreen(1));
  EXPECT_EQ(LogCount("Game Over"), 1u);
  EXPECT_EQ(LogCount("Move John"), 0u);
  EXPECT_EQ(MutedPictures(), 0);
  Run(30.0);  // the kill screen holds the night, his shrinking too
  EXPECT_NEAR(figures[0]->transform().localScale.x, 0.16f, 1e-4);
  office.killer->UnKill();
  Run(1.85);  // shrinking since the continue; the next visit comes 2 s after it
  EXPECT_NEAR(figures[0]->transform().localScale.x, 0.0f, 1e-3);
}

TEST_F(JohnTest, EachMoveFromACameraMutesThatCamerasPictureForAWhile) {
  LoadJohn(3);
  Run(2.05);
  const int left = Places("Spawn John on ").at(0);
  Run(3.0);  // moves at 5
  ASSERT_EQ(LogCount("Move John"), 1u);
  // The place number in the spawn line is also the index of that camera's picture.
  EXPECT_FALSE(pictures[static_cast<std::size_t>(left)]->enabled());
  EXPECT_EQ(MutedPictures(), 1);
  EXPECT_NE(Places("Spawn John on ").at(1), left);
  // Muted at 5 for 1.5 s, the picture is back at 6.5, just before this run ends at 6.55.
  Run(1.5);
  EXPECT_EQ(MutedPictures(), 0);
}

TEST_F(JohnTest, TheThreatCheckDecidesATenthOfASecondAfterHeShowsUp) {
  LoadJohn(3);
  office.generator->active = false;
  office.dog->active = true;  // barking
  Run(2.05);
  ASSERT_EQ(Places("Spawn John on "), std::vector<int>{0});
  // At first the unlook runs even though the dog is barking; the later check switches him to the
  // look.
  EXPECT_TRUE(john->unlookCountdown().IsPlaying());
  Run(0.1);
  EXPECT_TRUE(john->lookCountdown().IsPlaying());
  EXPECT_FALSE(john->unlookCountdown().IsPlaying());
}

TEST_F(JohnTest, DrivenOffInTheOfficeHeShrinksAwayAndClearsHisFlag) {
  LoadJohn(3);
  office.generator->active = false;
  office.dog->active = true;
  Run(2.2);
  ASSERT_TRUE(john->lookCountdown().IsPlaying());
  Run(4.0 + 1.9);  // driven off at 6.2; the next visit comes at 8.2
  EXPECT_TRUE(Logged("Kill"));
  EXPECT_FALSE(AnyKillScreen());
  // The figure stays active and vanishes only by its scale, so activeSelf alone does not tell that
  // he has gone.
  EXPECT_TRUE(figures[0]->activeSelf());
  EXPECT_NEAR(figures[0]->transform().localScale.x, 0.0f, 1e-3);
  EXPECT_FALSE(office.places[0]->Active_John);
}

}  // namespace
}  // namespace enemytest
