// Which of the player's controls are in reach, and that each works the operation the scene binds to it.
#include "scenes/PlayerActions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "tests/scenes/ControlsInReach.h"
#include "tests/scenes/NightWorld.h"

namespace {

using Names = std::vector<std::string>;

// The names are compared as a whole list, so a control too many, one missing or a different order
// each fail the check.
TEST(PlayerActions, FromTheArmchairTheOfficeDevicesAndTheTurnToTheMonitorAreInReach) {
  NightWorld night;
  night.Load("Night3");
  EXPECT_EQ(InReach(night.actions), (Names{"monitor", "generator", "lamp", "dog", "call", "buy", "pause"}));
}

TEST(PlayerActions, AtTheMonitorOnlyTheCamerasAndTheWayBackAreInReach) {
  NightWorld night;
  night.Load("Night3");
  // The turn is asserted, because the checks below say nothing about the monitor if the player
  // never left the armchair.
  ASSERT_TRUE(night.actions.Monitor());
  EXPECT_TRUE(MonitorTurn::MonitorActive());
  EXPECT_EQ(InReach(night.actions), (Names{"armchair", "camera 1", "pause"}));
  // An action out of reach answers false. The lamp was in reach from the armchair of this same
  // night, so it is the turn that takes it away.
  EXPECT_FALSE(night.actions.Lamp());
  EXPECT_FALSE(night.actions.Monitor()) << "turns alternate: there is no second turn to the monitor";
  ASSERT_TRUE(night.actions.Armchair());
  EXPECT_FALSE(MonitorTurn::MonitorActive());
}

TEST(PlayerActions, BehindAKillScreenOnlyItsButtonsAreInReach) {
  NightWorld night;
  night.Load("Night3");
  // The kill is ordered directly, so the test need not wait for an enemy to come, and the kill
  // screen is the state at the very next look.
  KillerManager::singleton()->Kill(Enemies::Enemy::Dominik);
  EXPECT_EQ(InReach(night.actions), (Names{"continue", "lucky", "reload", "menu"}));
}

TEST(PlayerActions, PauseFreezesTheNightUntilResume) {
  NightWorld night;
  night.Load("Night1");
  ASSERT_TRUE(night.actions.Pause());
  // The pause screen also holds the volume sliders, the night can be retried from it, and it opens the
  // page of how to survive.
  EXPECT_EQ(InReach(night.actions), (Names{"reload", "menu", "resume", "volume music 0.5", "how to"}));
  // The clock's text is kept as a copy, so that the look after thirty seconds can be compared with
  // the moment of the pause.
  const std::string clock = night.Look().clock;
  night.Advance(30);
  EXPECT_EQ(night.Look().clock, clock);
  EXPECT_TRUE(night.Look().Shows(present::Screen::Pause));
  ASSERT_TRUE(night.actions.Resume());
  // This is the counterpart of the frozen check: the same clock must move again, or a night that
  // never ran at all would pass the first half.
  night.Advance(2);
  EXPECT_NE(night.Look().clock, clock);
  EXPECT_FALSE(night.Look().Shows(present::Screen::Pause));
}

// Another window in front of the game is as good as away: the pause screen comes up and stays up when
// the window goes again, until the player resumes.
TEST(PlayerActions, ALostFocusPausesTheNightUntilResume) {
  NightWorld night;
  night.Load("Night1");
  night.Advance(5);
  ASSERT_TRUE(night.actions.Perform(PlayerAction{PlayerAction::Kind::Unfocus}));
  EXPECT_TRUE(night.Look().Shows(present::Screen::Pause));
  const std::string clock = night.Look().clock;
  // Time is let pass twice, thirty seconds with the window away and thirty after its return. A
  // night running in either stretch would show on the clock.
  night.Advance(30);
  ASSERT_TRUE(night.actions.Perform(PlayerAction{PlayerAction::Kind::Refocus}));
  night.Advance(30);
  EXPECT_EQ(night.Look().clock, clock);
  EXPECT_TRUE(night.Look().Shows(present::Screen::Pause));
  ASSERT_TRUE(night.actions.Resume());
  night.Advance(2);
  EXPECT_NE(night.Look().clock, clock);
}

TEST(PlayerActions, TheLampTapSwitchesTheLightAndTheGeneratorSwitchFlipsPowerAndFace) {
  NightWorld night;
  night.Load("Night1");
  EXPECT_FALSE(night.Look().lampLit);
  ASSERT_TRUE(night.actions.Lamp());
  EXPECT_TRUE(night.Look().lampLit);
  // The generator runs from the start, so the first use of its switch turns it off and the second
  // turns it on again.
  EXPECT_TRUE(night.Look().generatorRunning);
  ASSERT_TRUE(night.actions.Generator());
  EXPECT_FALSE(night.Look().generatorRunning);
  ASSERT_TRUE(night.actions.Generator());
  EXPECT_TRUE(night.Look().generatorRunning);
}

TEST(PlayerActions, TheDogBarksAndTheCallRingsWhenUsed) {
  NightWorld night;
  night.Load("Night3");
  ASSERT_TRUE(night.actions.Dog());
  ASSERT_TRUE(night.actions.Call());
  // No time passes between the two actions and this look, so a single view must hold both sounds.
  const Sight view = night.Look();
  EXPECT_TRUE(view.Hears(present::CueKind::DogBark));
  EXPECT_TRUE(view.Hears(present::CueKind::FamilyCall));
  // This is a tenth of a second past the bark's three seconds, enough to find it over.
  night.Advance(3.1);
  EXPECT_FALSE(night.Look().Hears(present::CueKind::DogBark)) << "the bark lasts three seconds";
}

TEST(PlayerActions, WhileTheMonitorPictureDropsOutItsControlsAreOutOfReach) {
  NightWorld night;
  night.Load("Night1");
  ASSERT_TRUE(night.actions.Monitor());
  KillerManager::singleton()->LagCamera(0.5f);
  EXPECT_EQ(night.Look().monitor, present::MonitorState::Lag);
  // The way back is asked about and not performed, since the last check needs the player still at
  // the monitor.
  EXPECT_FALSE(night.actions.CanPerform(PlayerAction{PlayerAction::Kind::Armchair}));
  EXPECT_FALSE(night.actions.Camera(1));
  // The dropout was set to half a second, so 0.51 lies just beyond it. The same camera that was
  // refused above must now answer.
  night.Advance(0.51);
  EXPECT_TRUE(night.actions.Camera(1));
}

TEST(PlayerActions, WithNoSceneNothingIsInReach) {
  // No scene is loaded into this world, so both performing an action and asking about one must
  // cope with having nothing to look in.
  engine::World world;
  PlayerActions actions(world);
  EXPECT_FALSE(actions.Monitor());
  EXPECT_FALSE(actions.CanPerform(PlayerAction{PlayerAction::Kind::Lamp}));
}

}  // namespace
