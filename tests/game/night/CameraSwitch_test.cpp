// Switching the monitor's feed and telling the places which one is watched; Varnok reacts to being watched.
#include "game/night/CameraSwitch.h"

#include <gtest/gtest.h>

#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

// The tests call SwitchCameraOn on the switcher that the office fixture builds, then read three
// results: the active feed objects, the stored last camera and the countdown Varnok is running.
// FeedsShown gathers the indexes of the active feeds, so comparing it with a one-element vector
// also proves that no second feed stayed on. A place moves Varnok only while its Active_Varnok
// flag is up, so the moment a test raises that flag decides which switch can start a countdown.
class CameraSwitchTest : public nighttest::OfficeFixture {
 protected:
  std::vector<int> FeedsShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < feeds.size(); ++i) {
      if (feeds[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
};

TEST_F(CameraSwitchTest, StartPutsTheFeedChangeBeforeThePlaceChange) {
  EXPECT_EQ(CameraSwitch::SwitchCamera().Size(), 2u);
}

TEST_F(CameraSwitchTest, SwitchingFromThreeToFiveMovesTheFeedAndCountersVarnokWhereHeStands) {
  struct Case {
    int varnokAt;  // -1: nowhere
    bool lookExpected;
    bool unlookExpected;
  };
  // The office is loaded again for each case, so no countdown carries over. The step measured is 3
  // to 5: with Varnok at 3 the place being left starts his unlook, at 5 the chosen place starts
  // his look, and at -1 neither happens.
  for (const Case c : {Case{3, false, true}, Case{5, true, false}, Case{-1, false, false}}) {
    LoadOffice();
    cameraSwitch->SwitchCameraOn(3);
    // The flag goes up after camera 3 is already on, so the first switch cannot start a countdown.
    // The check on -1 keeps it from becoming a huge unsigned index.
    if (c.varnokAt >= 0) places[static_cast<std::size_t>(c.varnokAt)]->Active_Varnok = true;
    cameraSwitch->SwitchCameraOn(5);
    EXPECT_EQ(FeedsShown(), (std::vector<int>{5})) << c.varnokAt;
    EXPECT_EQ(CameraSwitch::lastCamera(), 5);
    EXPECT_EQ(Looking(*varnok), c.lookExpected) << c.varnokAt;
    EXPECT_EQ(UnLooking(*varnok), c.unlookExpected) << c.varnokAt;
  }
}

TEST_F(CameraSwitchTest, ChoosingTheCameraShownClicksButTellsNoPlace) {
  cameraSwitch->SwitchCameraOn(4);
  // Raised only now, so a countdown could come from nothing but the repeated choice of camera 4.
  places[4]->Active_Varnok = true;
  const auto clicks = cameraSwitch->SoundSwitchCamera->PlayCount();
  cameraSwitch->SwitchCameraOn(4);
  EXPECT_EQ(cameraSwitch->SoundSwitchCamera->PlayCount(), clicks + 1);
  EXPECT_EQ(FeedsShown(), (std::vector<int>{4}));
  EXPECT_TRUE(Idle(*varnok));
}

TEST_F(CameraSwitchTest, TheFirstSwitchReleasesTheOfficeButNeverChoosesIt) {
  // The last camera is 0 before the first switch, so going to 2 counts as leaving place 0.
  places[0]->Active_Varnok = true;
  cameraSwitch->SwitchCameraOn(2);
  EXPECT_TRUE(UnLooking(*varnok));  // released place 0
  // The running unlook is stopped first; otherwise Idle below could not show that choosing place 0
  // starts nothing.
  varnok->StopUnLook();
  cameraSwitch->SwitchCameraOn(0);
  EXPECT_TRUE(Idle(*varnok));  // place 0 is never told it is chosen
  EXPECT_EQ(FeedsShown(), (std::vector<int>{0}));
}

TEST_F(CameraSwitchTest, AVarnokFlagWithAnEmptySlotDoesNothing) {
  EnemyPlace::varnok().Reset();
  places[2]->Active_Varnok = true;
  cameraSwitch->SwitchCameraOn(2);
  // The first switch chooses place 2 and this one leaves it, so both paths meet the empty slot.
  cameraSwitch->SwitchCameraOn(1);
  EXPECT_TRUE(Idle(*varnok));
}

TEST_F(CameraSwitchTest, NumbersOutsideTheArraysSkipWhatTheyWouldIndex) {
  for (const int number : {kPlaces, -1, 100}) {
    LoadOffice();
    cameraSwitch->SwitchCameraOn(2);
    // Feed 2 goes off and nothing comes on, yet the number is stored. The switch to 3 below then
    // has to leave a camera that has no feed or place.
    cameraSwitch->SwitchCameraOn(number);
    EXPECT_EQ(FeedsShown(), std::vector<int>{}) << number;
    EXPECT_EQ(CameraSwitch::lastCamera(), number);
    cameraSwitch->SwitchCameraOn(3);
    EXPECT_EQ(FeedsShown(), (std::vector<int>{3})) << number;
  }
}

TEST_F(CameraSwitchTest, InvokingTheSwitchWithNoSwitcherDoesNothing) {
  StaticReset::Reset();
  ASSERT_TRUE(CameraSwitch::SwitchCamera().Empty());
  CameraSwitch::SwitchCamera().Invoke(3);
  // Feed 0 is the one on after loading, so this is the untouched starting state.
  EXPECT_EQ(FeedsShown(), (std::vector<int>{0}));
  EXPECT_EQ(CameraSwitch::lastCamera(), 0);
}

TEST_F(CameraSwitchTest, ResetEmptiesTheSwitchAndShowsCameraZero) {
  cameraSwitch->SwitchCameraOn(4);
  StaticReset::Reset();
  EXPECT_TRUE(CameraSwitch::SwitchCamera().Empty());
  EXPECT_EQ(CameraSwitch::lastCamera(), 0);
}

}  // namespace
