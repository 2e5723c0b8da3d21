// Dominik: spawns on camera 1 or 2, walks to the office, rises there, and kills or is driven off by the call.
#include "game/enemies/Dominik.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

// Follows one Dominik through his visits with the default timing: a spawn at 2 s, a move each time
// the unlook countdown of 3 s runs out, and the office once his moves are used up. There the
// threat check either lets that countdown run on to his strike or, when CounterInTheOffice has set
// the scene, swaps it for the look countdown that drives him off. The times in the tests are sums
// from the load, with a few hundredths added to get past each event.
class DominikTest : public OfficeFixture {
 public:
  void LoadDominik(int countMoves) {
    Load([&](engine::Scene& scene) {
      dominik = &AddCameraEnemy<Dominik>(scene, "Dominik", "Dominik figure", figures);
      dominik->CountMoves = countMoves;
    });
  }
  // The family call's window, the lamp on and the generator off: what drives him off in the office.
  void CounterInTheOffice() {
    office.lamp->active = true;
    office.generator->active = false;
    DominikTrigger::femilyactive() = true;
  }

  Dominik* dominik = nullptr;
  std::vector<engine::GameObject*> figures;
};

TEST_F(DominikTest, SpawnsOnlyOnCameraOneOrTwoWithItsFlagThereAndItsUnlookCountdownRunning) {
  for (std::uint64_t seed : {1u, 5u, 9u, 13u, 21u, 34u}) {
    SCOPED_TRACE(seed);
    world.random().Seed(seed);
    // The log outlives each load, and Places must find this seed's single spawn alone.
    world.log().ClearLines();
    LoadDominik(3);
    Run(2.05);
    const std::vector<int> places = Places("Spawn Dominik on ");
    ASSERT_EQ(places.size(), 1u);
    const int place = places[0];
    EXPECT_TRUE(place == 1 || place == 2) << place;
    EXPECT_EQ(Shown(figures), place);
    // Every place is checked, so a flag set on a wrong place fails as well as one missing from the
    // right place.
    for (int i = 0; i < kPlaces; ++i) EXPECT_EQ(office.places[i]->Active_Dominik, i == place) << i;
    EXPECT_TRUE(dominik->unlookCountdown().IsPlaying());
  }
}

TEST_F(DominikTest, EachUnlookRunOutMovesHimAndHisFlagToTheOtherCamera) {
  LoadDominik(3);
  Run(2.05);
  const int first = Places("Spawn Dominik on ").at(0);
  // From 2.05 to 5.05, just past the move at 5.
  Run(3.0);
  ASSERT_EQ(LogCount("Move Dominik"), 1u);
  const int second = Places("Spawn Dominik on ").at(1);
  EXPECT_GE(second, 1);
  EXPECT_LE(second, 2);
  EXPECT_EQ(Shown(figures), second);
  EXPECT_EQ(office.places[static_cast<std::size_t>(second)]->Active_Dominik, true);
  // When both draws give the same camera the flag rightly stays, so the old place is checked just
  // when he really left it.
  if (first != second) {
    EXPECT_FALSE(office.places[static_cast<std::size_t>(first)]->Active_Dominik);
  }
  EXPECT_TRUE(dominik->unlookCountdown().IsPlaying());
}

TEST_F(DominikTest, ArrivingInTheOfficeHeRisesAndTheThreatCheckDecidesATenthOfASecondLater) {
  LoadDominik(1);
  // Set before he arrives, because the check that reads it comes at 5.1.
  CounterInTheOffice();
  Run(5.05);  // spawned at 2, moved at 5
  ASSERT_EQ(Places("Spawn Dominik on ").back(), 0);
  EXPECT_TRUE(office.places[0]->Active_Dominik);
  EXPECT_TRUE(dominik->unlookCountdown().IsPlaying());
  // Now at 5.15: the check has stopped the countdown to his strike and started the one that drives
  // him off.
  Run(0.1);
  EXPECT_TRUE(dominik->lookCountdown().IsPlaying());
  EXPECT_FALSE(dominik->unlookCountdown().IsPlaying());
  // At 7.15 the 2 s rise is over, while the look, running until 9.1, has not yet sent him away.
  Run(2.0);
  EXPECT_NEAR(figures[0]->transform().position().y, -0.243f, 1e-4);
}

TEST_F(DominikTest, HisStrikeInTheOfficeKillsAndHeStaysThereUntilHisNextSpawn) {
  LoadDominik(1);
  Run(8.05);  // spawned at 2, in the office at 5, strikes at 8
  EXPECT_TRUE(KillScreen(3));
  EXPECT_EQ(LogCount("Game Over"), 1u);
  EXPECT_TRUE(figures[0]->activeSelf());
  EXPECT_TRUE(office.places[0]->Active_Dominik);
  Run(30.0);  // the kill screen holds the night: his next spawn waits
  EXPECT_EQ(Places("Spawn Dominik on ").back(), 0);
  office.killer->UnKill();
  Run(2.0);  // the new visit starts again from the cameras
  const int next = Places("Spawn Dominik on ").back();
  EXPECT_GE(next, 1);
  EXPECT_FALSE(figures[0]->activeSelf());
  EXPECT_FALSE(office.places[0]->Active_Dominik);
}

TEST_F(DominikTest, DrivenOffHeClearsHisFlagSoTheThreatCheckNoLongerSeesHim) {
  LoadDominik(1);
  CounterInTheOffice();
  Run(5.2);
  ASSERT_TRUE(dominik->lookCountdown().IsPlaying());
  // The look began at 5.1 and ends at 9.1; this runs to 9.2.
  Run(4.0);
  EXPECT_TRUE(Logged("Kill"));
  EXPECT_FALSE(office.places[0]->Active_Dominik);
  office.check->CheckTriggers();  // would restart a countdown if he were still seen
  EXPECT_FALSE(dominik->lookCountdown().IsPlaying());
  EXPECT_FALSE(dominik->unlookCountdown().IsPlaying());
  EXPECT_FALSE(AnyKillScreen());
}

TEST_F(DominikTest, MovingOffTheWatchedCameraBlanksTheMonitorForAThirdOfASecond) {
  LoadDominik(3);
  Run(2.05);
  const int place = Places("Spawn Dominik on ").at(0);
  ToMonitor();
  Watch(place);
  // Ends at 5.01, right after the move, while the screen is still blank.
  Run(2.96);  // the move comes at 5
  ASSERT_EQ(LogCount("Move Dominik"), 1u);
  // The old figure may still be shown only if the move drew the same camera again.
  EXPECT_FALSE(figures[static_cast<std::size_t>(place)]->activeSelf() &&
               Places("Spawn Dominik on ").back() != place);
  EXPECT_FALSE(office.screen->activeSelf());
  Run(0.3);
  EXPECT_TRUE(office.screen->activeSelf());
}

}  // namespace
}  // namespace enemytest
