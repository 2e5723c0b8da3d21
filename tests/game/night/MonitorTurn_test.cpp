// Turning to the monitor and back: the flag flips at once, the view follows, the feed goes back to 0.
#include "game/night/MonitorTurn.h"

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

using MonitorTurnTest = nighttest::OfficeFixture;

// Moves the player between the armchair and the monitor in the office scene and checks what each
// turn sets off. The static flag flips inside the call, while the camera takes some frames to
// arrive. Each turn also runs the threat check, which reads the flag after the flip, so the same
// enemy at place 0 with the generator off is unlooking at the monitor and looking from the
// armchair.
TEST_F(MonitorTurnTest, ToMonitorFlipsTheFlagAtOnceAndRunsTheThreatCheck) {
  places[0]->Active_Varnok = true;
  generator->active = false;
  monitor->ToMonitor();
  EXPECT_TRUE(MonitorTurn::MonitorActive());
  EXPECT_TRUE(UnLooking(*varnok));
}

TEST_F(MonitorTurnTest, TheViewReachesTheMonitorPoseAfterTheTurnTime) {
  monitor->ToMonitor();
  Run(0.6);
  const engine::Vec3 at = monitor->Camera->position();
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, 1, 1e-4);
  EXPECT_NEAR(at.z, 2, 1e-4);
  EXPECT_NEAR(engine::Quaternion::Angle(monitor->Camera->rotation(), monitor->CameraTo->rotation()), 0, 0.01);
  monitor->ToArmchair();
  Run(0.6);
  EXPECT_NEAR(monitor->Camera->position().z, 0, 1e-4);
}

TEST_F(MonitorTurnTest, ToArmchairWhileCameraFiveIsShownGoesBackToFeedZero) {
  monitor->ToMonitor();
  cameraSwitch->SwitchCameraOn(5);
  // Set only after the switch to camera 5, so the unlooking checked below comes from the turn
  // back, which switches to feed 0.
  places[5]->Active_Varnok = true;
  monitor->ToArmchair();
  EXPECT_FALSE(feeds[5]->activeSelf());
  EXPECT_TRUE(feeds[0]->activeSelf());
  EXPECT_TRUE(UnLooking(*varnok));  // place 5 released
  EXPECT_EQ(CameraSwitch::lastCamera(), 0);
  EXPECT_FALSE(MonitorTurn::MonitorActive());
}

TEST_F(MonitorTurnTest, ToArmchairRunsTheThreatCheckAfterTheFlagFlips) {
  places[0]->Active_Varnok = true;
  generator->active = false;
  monitor->ToMonitor();
  ASSERT_TRUE(UnLooking(*varnok));
  monitor->ToArmchair();
  EXPECT_TRUE(Looking(*varnok));
}

TEST_F(MonitorTurnTest, TwoTurnsToTheMonitorInARowLeaveTheFlagDown) {
  monitor->ToMonitor();
  // A turn inverts the flag instead of setting it, so two in a row take it up and down again.
  monitor->ToMonitor();
  EXPECT_FALSE(MonitorTurn::MonitorActive());
}

TEST_F(MonitorTurnTest, TheFirstTurnToTheMonitorRegistersItsResetCallbackAndLaterTurnsFindIt) {
  const std::size_t before = StaticReset::OnReset().Size();
  monitor->ToMonitor();
  monitor->ToArmchair();
  monitor->ToMonitor();
  // Two turns to the monitor add one entry between them; a second registration would make the
  // reset list grow with each turn.
  EXPECT_EQ(StaticReset::OnReset().Size(), before + 1);
}

TEST_F(MonitorTurnTest, ResetPutsThePlayerBackAtTheArmchair) {
  monitor->ToMonitor();
  StaticReset::Reset();
  EXPECT_FALSE(MonitorTurn::MonitorActive());
}

TEST_F(MonitorTurnTest, ATurnWithNoThreatCheckRunningStillTurns) {
  // The reset empties the threat check's slot, so this turn has nothing to call and must still
  // flip the flag.
  StaticReset::Reset();
  monitor->ToMonitor();
  EXPECT_TRUE(MonitorTurn::MonitorActive());
}

}  // namespace
