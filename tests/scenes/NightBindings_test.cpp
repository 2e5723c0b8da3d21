// What the night scenes bind for the enemies the scripts leave open: each shows itself and is countered.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/scenes/NightWorld.h"

namespace {

// Turns to the monitor and flips through the cameras until `who` is in the picture; 0 if nowhere.
int FindOnCameras(NightWorld& night, present::EnemyKind who) {
  // The monitor action is used only when the player isn't there yet, so the helper can be called
  // from either position.
  if (!night.Look().atMonitor) night.actions.Monitor();
  // Cameras count from 1, which leaves 0 free to mean "nowhere". The search ends at the first
  // camera that can't be chosen, so it needs no camera count and returns 0 at once when the
  // buttons are out of reach.
  for (int camera = 1; night.actions.CanPerform(PlayerAction{PlayerAction::Kind::Camera, camera}); ++camera) {
    night.actions.Camera(camera);
    // Returns with this camera still selected; WatchedUntilDrivenOff relies on that to keep
    // watching without another action.
    if (night.Look().InFeed(who)) return camera;
  }
  return 0;
}

// One row of the table. The name also becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores; night and enemy are looked up in the shipped
// configuration.
struct BindingCase {
  const char* name;
  const char* night;
  const char* enemy;
  // Runs from the moment the enemy has arrived (2 s into the night); returns the expected result.
  std::function<void(NightWorld&)> play;
};

// GoogleTest finds this by argument type and prints the name for a failing case, in place of the
// raw bytes of the struct.
void PrintTo(const BindingCase& c, std::ostream* os) {
  *os << c.name;
}

class EnemyBinding : public testing::TestWithParam<BindingCase> {};

// The order is fixed: the night is loaded with the one enemy, 2 s pass so that it has arrived, and
// the case then counts its own waits from that point.
TEST_P(EnemyBinding, Holds) {
  NightWorld night(9);
  night.LoadConfig(NightWorld::Alone(GetParam().night, GetParam().enemy));
  night.Advance(2.0);
  GetParam().play(night);
}

// Each night's file is read once and kept for later cases. A std::map doesn't move its entries
// when others are added, so the references that cases hold stay valid. Waits are derived from
// these times, so changing a countdown in the data doesn't call for a change here.
const EnemyConfig& Times(const char* night, const char* enemy) {
  static std::map<std::string, NightConfig> configs;
  auto [it, added] = configs.try_emplace(night, NightConfig{});
  if (added) it->second = NightWorld::Shipped(night);
  return it->second.Enemy(enemy);
}

// A camera enemy watched without a break for its look time is driven off: its figure leaves the feed.
void WatchedUntilDrivenOff(NightWorld& night, const char* night_, present::EnemyKind who) {
  const int camera = FindOnCameras(night, who);
  ASSERT_NE(camera, 0) << present::NameOf(who) << " is on no camera";
  // The margin of 0.6 s lets the countdown finish and the figure leave: a TimeLook of 4 is watched
  // for 4.6 s.
  night.Advance(Times(night_, std::string(present::NameOf(who)).c_str()).TimeLook + 0.6);
  EXPECT_TRUE(night.Logged("Look Complete"));
  // The feed must still be on the same camera. Otherwise the figure could be missing merely
  // because the picture had changed.
  EXPECT_EQ(night.Look().feed, camera);
  EXPECT_FALSE(night.Look().InFeed(who));
}

// A failed ASSERT inside a lambda or in WatchedUntilDrivenOff leaves only that function, so checks
// after a helper call still run. Waits go slightly past a countdown when it should complete and
// stop short of it when it should not.
const BindingCase kCases[] = {
    {"FatBrutanWatchedOnHisCameraIsDrivenOff", "Night2", "FatBrutan",
     [](NightWorld& n) { WatchedUntilDrivenOff(n, "Night2", present::EnemyKind::FatBrutan); }},
    {"FatBrutanLeftUnwatchedWalksOn", "Night2", "FatBrutan",
     [](NightWorld& n) {
       n.Advance(Times("Night2", "FatBrutan").TimeUnLook + 0.1);
       EXPECT_TRUE(n.Logged("Move fatBrut"));
       EXPECT_FALSE(n.Logged("Look Complete"));
     }},
    {"FatBrutanInTheOfficeIsSentOutByTheLamp", "Night2", "FatBrutan",
     [](NightWorld& n) {
       const EnemyConfig& t = Times("Night2", "FatBrutan");
       // Allows one unwatched countdown for each move and one more: with CountMoves 3 and
       // TimeUnLook 10 he has at most 40 s to reach the office.
       ASSERT_TRUE(n.AdvanceUntil([&] { return n.Look().InOffice(present::EnemyKind::FatBrutan); },
                                  (t.CountMoves + 1) * t.TimeUnLook));
       EXPECT_TRUE(n.Look().Hears(present::CueKind::DoorLeft)) << "the door swings open as he comes in";
       ASSERT_TRUE(n.actions.Lamp());
       n.Advance(t.TimeLook + 0.1);
       EXPECT_TRUE(n.Logged("Look Complete"));
       EXPECT_TRUE(n.Look().Hears(present::CueKind::DoorLeft)) << "and slams shut behind him";
     }},
    {"PictureBrutanWatchedIsDrivenOff", "Night2", "PictureBrutan",
     [](NightWorld& n) {
       // After the helper the same camera is still on, so the next check looks at the spot he has
       // just left.
       WatchedUntilDrivenOff(n, "Night2", present::EnemyKind::PictureBrutan);
       EXPECT_TRUE(n.Look().InFeed(present::EnemyKind::Picture)) << "the plain picture is back";
     }},
    {"PictureBrutanLeftUnwatchedJumpsToAnotherPicture", "Night2", "PictureBrutan",
     [](NightWorld& n) {
       n.Advance(Times("Night2", "PictureBrutan").TimeUnLook + 2.1);
       // Each picture has a log line of its own and which one he takes isn't fixed, so all six are
       // added up. The total of 2 is his arrival plus one jump.
       EXPECT_EQ(
           n.world.log().Count("Spawn pictureBrut on 1") + n.world.log().Count("Spawn pictureBrut on 2") +
               n.world.log().Count("Spawn pictureBrut on 3") + n.world.log().Count("Spawn pictureBrut on 4") +
               n.world.log().Count("Spawn pictureBrut on 5") + n.world.log().Count("Spawn pictureBrut on 6"),
           2u);
       EXPECT_FALSE(n.Logged("Look Complete"));
     }},
    {"ScaryBrutanWatchedIsDrivenOff", "Night3", "ScaryBrutan",
     [](NightWorld& n) { WatchedUntilDrivenOff(n, "Night3", present::EnemyKind::ScaryBrutan); }},
    {"ThinBrutanComesInTheDarkAndTheLampDrivesHimOff", "Night1", "ThinBrutan",
     [](NightWorld& n) {
       // A Sight is a picture of one moment, so it is taken again after the wait; the old one
       // would still show him in the office.
       Sight v = n.Look();
       EXPECT_TRUE(v.InOffice(present::EnemyKind::ThinBrutan));
       EXPECT_TRUE(v.Hears(present::CueKind::ThinBreath));
       ASSERT_TRUE(n.actions.Lamp());
       n.Advance(Times("Night1", "ThinBrutan").TimeLook + 0.1);
       v = n.Look();
       EXPECT_FALSE(v.InOffice(present::EnemyKind::ThinBrutan));
       EXPECT_TRUE(v.Hears(present::CueKind::ThinLeave));
       EXPECT_FALSE(v.Shows(present::Screen::Scream));
     }},
    {"ThinBrutanLeftInTheDarkScreams", "Night1", "ThinBrutan",
     [](NightWorld& n) {
       n.Advance(Times("Night1", "ThinBrutan").TimeUnLook + 0.1);
       EXPECT_TRUE(n.Look().Shows(present::Screen::Scream));
       EXPECT_TRUE(n.Look().Hears(present::CueKind::Scream));
       n.Advance(2.0);
       EXPECT_FALSE(n.Look().Shows(present::Screen::Scream));
     }},
    {"ThinBrutanLampOnAndOffAgainResumesHisScream", "Night1", "ThinBrutan",
     [](NightWorld& n) {
       const EnemyConfig& t = Times("Night1", "ThinBrutan");
       // With a TimeUnLook of 10 he waits 8 s in the dark, the lamp interrupts him for less than
       // his TimeLook, and 2.1 s more make 10.1 s. Had the lamp reset the count, 2.1 s would be
       // far too little for a scream.
       n.Advance(t.TimeUnLook - 2.0);
       n.actions.Lamp();
       n.Advance(t.TimeLook - 1.0);
       n.actions.Lamp();
       n.Advance(2.1);
       EXPECT_TRUE(n.Look().Shows(present::Screen::Scream)) << "the dark time already counted is kept";
     }},
    {"ImportantBrutanFacedFromTheArmchairIsStaredDown", "Night3", "ImportantBrutan",
     [](NightWorld& n) {
       EXPECT_TRUE(n.Look().InOffice(present::EnemyKind::ImportantBrutan));
       // No action is needed first, because the night begins with the player in the armchair,
       // facing the office.
       n.Advance(Times("Night3", "ImportantBrutan").TimeLook + 0.1);
       EXPECT_TRUE(n.Logged("Look Complete"));
       EXPECT_FALSE(n.Look().InOffice(present::EnemyKind::ImportantBrutan));
     }},
    {"ImportantBrutanLeftAloneWhileAtTheMonitorKnocksOutTheCameras", "Night3", "ImportantBrutan",
     [](NightWorld& n) {
       ASSERT_TRUE(n.actions.Monitor());
       n.Advance(Times("Night3", "ImportantBrutan").TimeUnLook + 0.5);
       // Turning to the monitor means he is not being looked at. Once that countdown ends, the
       // cameras go down and their buttons can't be used, even though the generator was never
       // switched off.
       EXPECT_EQ(n.Look().monitor, present::MonitorState::CamerasDown);
       EXPECT_FALSE(n.actions.CanPerform(PlayerAction{PlayerAction::Kind::Camera, 1}));
     }},
    {"ImportantBrutanTurnedToInTimeLeavesTheCamerasAlone", "Night3", "ImportantBrutan",
     [](NightWorld& n) {
       const EnemyConfig& t = Times("Night3", "ImportantBrutan");
       ASSERT_TRUE(n.actions.Monitor());
       // Turning round 2 s before the countdown ends leaves him no time to complete it. The log is
       // checked for both outcomes, so a late finish of the other countdown would show.
       n.Advance(t.TimeUnLook - 2.0);
       ASSERT_TRUE(n.actions.Armchair());
       n.Advance(t.TimeLook + 0.1);
       EXPECT_TRUE(n.Logged("Look Complete"));
       EXPECT_FALSE(n.Logged("UnLook Complete"));
       ASSERT_TRUE(n.actions.Monitor());
       EXPECT_NE(n.Look().monitor, present::MonitorState::CamerasDown);
     }},
    {"VarnokIsHeardWhenHeTurnsUpAndWatchingHimDrivesHimOff", "Night1", "Varnok",
     [](NightWorld& n) {
       EXPECT_TRUE(n.Look().Hears(present::CueKind::VarnokSteps));
       WatchedUntilDrivenOff(n, "Night1", present::EnemyKind::Varnok);
     }},
    {"QuorrinIsHeardAndTheBuyButtonInTheLightWithTheGeneratorOffDrivesHimOff", "Night4", "Quorrin",
     [](NightWorld& n) {
       Sight v = n.Look();
       EXPECT_TRUE(v.InOffice(present::EnemyKind::Quorrin));
       EXPECT_TRUE(v.Hears(present::CueKind::QuorrinHum));
       // All three conditions are set up before the wait: light, generator off, then the buy
       // button. His TimeLook is given in full only after the last of them.
       ASSERT_TRUE(n.actions.Lamp());
       ASSERT_TRUE(n.actions.Generator());
       ASSERT_TRUE(n.actions.Buy());
       n.Advance(Times("Night4", "Quorrin").TimeLook + 0.1);
       EXPECT_TRUE(n.Logged("Look Complete"));
       EXPECT_FALSE(n.Look().InOffice(present::EnemyKind::Quorrin));
     }},
};

// The generator replaces the numeric suffix with the case's name, so a single case can be picked
// by a readable filter.
INSTANTIATE_TEST_SUITE_P(Table, EnemyBinding, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NightBindings, WithoutPowerTheCameraButtonsAreGoneAndTheMonitorShowsNoSignal) {
  NightWorld night;
  night.Load("Night1");
  ASSERT_TRUE(night.actions.Generator());
  ASSERT_TRUE(night.actions.Monitor());
  EXPECT_FALSE(night.actions.CanPerform(PlayerAction{PlayerAction::Kind::Camera, 1}));
  // NoSignal is a different state from the CamerasDown that ImportantBrutan causes, though in both
  // the camera buttons can't be used.
  EXPECT_EQ(night.Look().monitor, present::MonitorState::NoSignal);
  // The player goes back to the armchair before using the generator again, then returns to the
  // monitor to see that power alone restores the feed.
  ASSERT_TRUE(night.actions.Armchair());
  ASSERT_TRUE(night.actions.Generator());
  ASSERT_TRUE(night.actions.Monitor());
  EXPECT_TRUE(night.actions.Camera(1));
  EXPECT_EQ(night.Look().monitor, present::MonitorState::Feed);
}

}  // namespace
