// Varnok: countered by watching his camera, kills on arriving at his last place, slams the door when driven
// off.
#include "game/enemies/Varnok.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"
#include "engine/object/Transform.h"

namespace enemytest {
namespace {

class VarnokTest : public OfficeFixture {
 public:
  void LoadVarnok(int countMoves, Timing timing = {}) {
    Load([&](engine::Scene& scene) {
      varnok = &AddCameraEnemy<Varnok>(scene, "Varnok", "Varnok figure", figures, timing);
      varnok->CountMoves = countMoves;
      varnok->Door = &scene.CreateObject("Door").transform();
      varnok->DoorSound = Sound(scene, "Door sound");
      varnok->VarnokSpawnSound = breath = Sound(scene, "Breath");
    });
  }

  Varnok* varnok = nullptr;
  engine::AudioSource* breath = nullptr;
  std::vector<engine::GameObject*> figures;
};

TEST_F(VarnokTest, WatchingHisCameraRunsHisLookCountdownAndLookingAwayResumesTheUnlookOne) {
  LoadVarnok(5);
  Run(2.05);
  const int place = Places("Spawn Varnok on ").at(0);
  EXPECT_TRUE(office.places[static_cast<std::size_t>(place)]->Active_Varnok);
  ToMonitor();
  Watch(place);
  EXPECT_TRUE(varnok->lookCountdown().IsPlaying());
  EXPECT_FALSE(varnok->unlookCountdown().IsPlaying());
  Run(2.0);
  Watch(place == 1 ? 2 : 1);
  EXPECT_TRUE(varnok->unlookCountdown().IsPlaying());
  Run(2.9);  // 0.05 s counted before, so the unlook countdown runs out at 2.95 s of watching away
  EXPECT_EQ(LogCount("Move Varnok"), 0u);
  Run(0.1);
  EXPECT_EQ(LogCount("Move Varnok"), 1u);
}

TEST_F(VarnokTest, HeKillsOnArrivingAtHisLastPlaceAndAgainAtTheNextRunOutThenStartsOver) {
  LoadVarnok(1, {6, 6, 4, 3});
  breath->Play();
  Run(9.05);  // spawned at 6, arrives at his last place at 9
  ASSERT_EQ(LogCount("Move Varnok"), 1u);
  EXPECT_TRUE(KillScreen(0));
  EXPECT_EQ(LogCount("Game Over"), 1u);
  const int place = Places("Spawn Varnok on ").back();
  EXPECT_GE(place, 1);
  EXPECT_EQ(Shown(figures), place);
  EXPECT_TRUE(breath->isPlaying());
  EXPECT_TRUE(varnok->unlookCountdown().IsPlaying());
  office.killer->UnKill();
  Run(3.0);  // the end branch at 12: in the safe mode the kill is refused, the rest happens
  EXPECT_EQ(LogCount("Game Over"), 1u);
  EXPECT_FALSE(breath->isPlaying());
  EXPECT_EQ(Shown(figures), place);
  EXPECT_TRUE(office.places[static_cast<std::size_t>(place)]->Active_Varnok);
  Run(6.0);  // respawns at 18, safe mode over, from no moves: no kill on this arrival
  EXPECT_EQ(Places("Spawn Varnok on ").size(), 3u);
  EXPECT_EQ(LogCount("Game Over"), 1u);
  EXPECT_FALSE(office.places[static_cast<std::size_t>(place)]->Active_Varnok);
  Run(3.0);  // his one move, at 21, is his last again
  EXPECT_EQ(LogCount("Game Over"), 2u);
}

}  // namespace
}  // namespace enemytest
