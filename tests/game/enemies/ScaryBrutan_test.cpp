// ScaryBrutan: shows up on one camera and vanishes at once when it goes, even on the watched feed.
#include "game/enemies/ScaryBrutan.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

// Checks how ScaryBrutan leaves by each route: a finished look logs a kill, a finished unlook only
// moves it to another camera, and a won night ends its returns. Each test waits past the 2 s
// delay, then starts one countdown by hand and compares the shown figure with the places in the
// spawn log.
class ScaryBrutanTest : public OfficeFixture {
 public:
  void LoadScary() {
    Load([&](engine::Scene& scene) {
      scary = &AddCameraEnemy<ScaryBrutan>(scene, "ScaryBrutan", "Scary figure", figures);
    });
  }

  ScaryBrutan* scary = nullptr;
  std::vector<engine::GameObject*> figures;
};

TEST_F(ScaryBrutanTest, DrivenOffOnTheWatchedCameraItVanishesAtOnceAndTheLagFollowsForHalfASecond) {
  LoadScary();
  Run(2.05);
  const int place = Places("Spawn scaryBrut on ").at(0);
  EXPECT_EQ(Shown(figures), place);
  EXPECT_EQ(EnemyPlace::scaryBrutan().Get(), scary);
  ToMonitor();
  Watch(place);
  scary->StartLook();
  Run(4.01);
  ASSERT_TRUE(Logged("Kill"));
  EXPECT_EQ(Shown(figures), -1);
  // The figure is already gone while the monitor's screen stays off for the lag, from 6.05 to
  // 6.55; the next two runs stop at 6.51 and 6.61, either side of its end.
  EXPECT_FALSE(office.screen->activeSelf());
  Run(0.45);
  EXPECT_FALSE(office.screen->activeSelf());
  Run(0.1);
  EXPECT_TRUE(office.screen->activeSelf());
}

TEST_F(ScaryBrutanTest, AnUnlookRunOutMakesItLeaveAndComeBackElsewhere) {
  LoadScary();
  Run(2.05);
  const int first = Places("Spawn scaryBrut on ").at(0);
  scary->StartUnLook();
  Run(3.0);
  EXPECT_EQ(Shown(figures), -1);
  EXPECT_FALSE(Logged("Kill"));
  // The unlook ended at 5.05, so the 2 s delay brings the second spawn at 7.05.
  Run(2.0);
  const std::vector<int> places = Places("Spawn scaryBrut on ");
  ASSERT_EQ(places.size(), 2u);
  EXPECT_NE(places[1], first);
  EXPECT_EQ(Shown(figures), places[1]);
}

TEST_F(ScaryBrutanTest, AfterTheNightIsWonItsStrikeStillMakesItLeaveButItDoesNotComeBack) {
  LoadScary();
  Run(2.05);
  office.killer->Win();
  scary->StartUnLook();
  Run(3.0);
  EXPECT_EQ(Shown(figures), -1);
  // Five times the 2 s delay, long enough for a return to show up if one were still scheduled.
  Run(10.0);
  EXPECT_EQ(Places("Spawn scaryBrut on ").size(), 1u);
}

}  // namespace
}  // namespace enemytest
