// FatBrutan: walks the cameras to the office door, pushes it open, and never kills.
#include "game/enemies/FatBrutan.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"
#include "engine/object/Transform.h"

namespace enemytest {
namespace {

// Loads a FatBrutan with a figure at each place, a door and a door sound, then starts his unlook
// by hand, because his own code does not start it. Each time it runs out he moves or, once in the
// office at place 0, strikes without a kill screen and returns to the cameras. CountMoves sets how
// many moves lead to the office.
class FatBrutanTest : public OfficeFixture {
 public:
  void LoadFat(int countMoves) {
    Load([&](engine::Scene& scene) {
      fat = &AddCameraEnemy<FatBrutan>(scene, "FatBrutan", "Fat figure", figures);
      fat->CountMoves = countMoves;
      fat->Door = &scene.CreateObject("Door").transform();
      fat->DoorSound = doorSound = Sound(scene, "Door sound");
    });
  }

  FatBrutan* fat = nullptr;
  engine::AudioSource* doorSound = nullptr;
  std::vector<engine::GameObject*> figures;
};

TEST_F(FatBrutanTest, NothingOfHisOwnStartsHisCountdownsNorRestartsThemAfterAMove) {
  LoadFat(3);
  Run(2.05);
  ASSERT_EQ(Places("Spawn fatBrut on ").size(), 1u);
  EXPECT_FALSE(fat->unlookCountdown().IsPlaying());
  EXPECT_FALSE(fat->lookCountdown().IsPlaying());
  fat->StartUnLook();
  // Started at 2.05 with a length of 3, the unlook runs out at 5.05, exactly where this run ends.
  Run(3.0);
  EXPECT_EQ(LogCount("Move fatBrut"), 1u);
  EXPECT_EQ(Places("Spawn fatBrut on ").size(), 2u);
  EXPECT_FALSE(fat->unlookCountdown().IsPlaying());
}

TEST_F(FatBrutanTest, ArrivingInTheOfficeHeOpensTheDoorAndHisStrikeThereNeverKills) {
  LoadFat(1);
  Run(2.05);
  fat->StartUnLook();
  Run(3.0);  // moves into the office at 5.05
  ASSERT_EQ(Places("Spawn fatBrut on ").back(), 0);
  EXPECT_EQ(Shown(figures), 0);
  EXPECT_EQ(doorSound->PlayCount(), 1u);
  Run(1.0);
  EXPECT_TRUE(SameRotation(fat->Door->localRotation, engine::Quaternion::FromEuler({-90, 0, -38})));
  fat->StartUnLook();
  Run(3.0);
  EXPECT_TRUE(Logged("UnLook Complete"));
  EXPECT_FALSE(AnyKillScreen());
  EXPECT_FALSE(Logged("Game Over"));
  // The strike falls at 9.05 and the spawn delay is 2 s, so he is back by 11.05.
  Run(2.0);  // a fresh approach from the cameras
  EXPECT_GE(Places("Spawn fatBrut on ").back(), 1);
}

}  // namespace
}  // namespace enemytest
