// What every night holds to be part of the whole game: a save controller and a heartbeat, the mixer with
// the chosen volumes, the kill screens' way on and out, the pause screen, the transition, shaky nerves.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/Jitter.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/RandomOfferButton.h"
#include "game/menu/SceneTransition.h"
#include "game/night/KillerManager.h"
#include "game/save/JSONController.h"
#include "game/timers/ProcessStart.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/NightConfig.h"
#include "scenes/VolumeSettings.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The parameter is the night's number. Night() turns it into the name used both for the scene and
// for the entry in nights.json.
class EveryNightOfTheGame : public testing::TestWithParam<int> {
 protected:
  std::string Night() const { return "Night" + std::to_string(GetParam()); }
};

TEST_P(EveryNightOfTheGame, HoldsASaveControllerAHeartbeatAMixerAndTheProcessStart) {
  // Naming a scene starts the game directly in that night, so these objects must be in the night
  // itself and can't have been brought along from the menu.
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, Night());
  EXPECT_NE(game.Find<Core::JSONController>(), nullptr);
  EXPECT_NE(game.Find<TimeSystemManager>(), nullptr);
  EXPECT_NE(game.Find<ProcessStart>(), nullptr);
  ASSERT_NE(game.Find<engine::AudioMixer>(), nullptr);
  // A fresh folder has no stored volume, so full volume applies, which is 0 dB.
  EXPECT_EQ(game.Find<engine::AudioMixer>()->GetFloat(VolumeSettings::kMaster), 0.0f);
  EXPECT_TRUE(ProcessStart::OfflineTimeRead());
}

TEST_P(EveryNightOfTheGame, ContinuesThroughItsOfferAndLeavesByReloadOrMenuFromTheKillScreen) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, Night());
  // The night's numbers are read a second time from the data, apart from the scene, so the offers
  // are compared with the file and not with themselves.
  const NightConfigResult config = LoadNightConfig(NIGHTDESK_GAME_DATA_DIR, Night());
  ASSERT_TRUE(config.config);
  // The kill is triggered directly, so the test needs no wait for an attack and doesn't depend on
  // which enemies this night has.
  KillerManager::singleton()->Kill(Enemies::Enemy::Quorrin);
  auto* offer = game.Find<ContinueOffer>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->CountContinueMax, config.config->CountContinueMax);
  // A lucky toss has an allowance of its own: it never spends the offer's.
  const ContinueOffer* luck = game.Find<RandomOfferButton>()->continueOffer.Get();
  ASSERT_NE(luck, nullptr);
  EXPECT_NE(luck, offer);
  EXPECT_EQ(luck->CountContinueMax, config.config->LuckyContinueMax);
  // All four ways are checked before one is used, because continuing takes the kill screen away.
  for (auto kind : {PlayerAction::Kind::Continue, PlayerAction::Kind::Lucky, PlayerAction::Kind::Reload,
                    PlayerAction::Kind::Menu}) {
    EXPECT_TRUE(game.actions.CanPerform(PlayerAction{kind})) << PlayerAction{kind}.ControlName();
  }
  ASSERT_TRUE(game.actions.Continue());
  EXPECT_EQ(game.Look().killer, present::EnemyKind::None) << "the continue is KillerManager's UnKill";
}

TEST_P(EveryNightOfTheGame, OpensBehindTheTransitionWhenTheMenuLaunchesIt) {
  const auto dir = GameWorld::FreshDataDir();
  const int night = GetParam();
  // The menu launches the night stored as currentNight, so the value has to be in the save before
  // the game starts.
  GameWorld::EditSave(dir, [night] { PlayerPrefsSafe::SetInt("currentNight", night); });
  GameWorld game(dir);
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  // Night1 is the one launch with something to skip; the others go from Play to their scene
  // without it.
  if (night == 1) {
    ASSERT_TRUE(game.actions.Skip());
  }
  ASSERT_TRUE(game.AdvanceToScene(Night(), 2));
  const auto& triggers =
      game.Find<SceneTransition>()->gameObject().GetComponent<engine::Animator>()->TriggerHistory();
  // The entire history is compared, so a second opening or any other trigger before it would fail
  // as well.
  EXPECT_EQ(triggers, (std::vector<std::string>{"sceneOpening"}));
  ASSERT_TRUE(game.actions.Pause());
  EXPECT_TRUE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Resume}));
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 0.5));
  EXPECT_EQ(game.world.TimeScale(), 1.0f) << "leaving from the pause screen unfreezes the game";
}

INSTANTIATE_TEST_SUITE_P(Nights, EveryNightOfTheGame, testing::Values(1, 2, 3, 4, 5));

TEST(NightFlow, ShakyNervesShakeTheViewOfTheNightOnlyWhenTheOptionIsOn) {
  const auto dir = GameWorld::FreshDataDir();
  {
    GameWorld game(dir, 1, nullptr, "Night1");
    auto* jitter = game.Find<engine::ViewCamera>()->gameObject().GetComponent<engine::Jitter>();
    // The jitter component is there even with the option off; the setting only enables it. A
    // missing component would be a different failure, so it stops the test here.
    ASSERT_NE(jitter, nullptr);
    EXPECT_FALSE(jitter->enabled());
  }
  // The first game has ended with its block, so the save is edited between two runs and the second
  // one reads the new value when it starts.
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("Effect human", 1); });
  GameWorld game(dir, 1, nullptr, "Night1");
  EXPECT_TRUE(game.Find<engine::ViewCamera>()->gameObject().GetComponent<engine::Jitter>()->enabled());
}

TEST(NightFlow, ANightStartedWithoutTheMenuTakesThePlayersSavedOptions) {
  const auto dir = GameWorld::FreshDataDir();
  // Values are written straight into the save, with no toggle pressed and no menu opened. The
  // night has to load and apply them by itself.
  GameWorld::EditSave(dir, [] {
    for (const char* option : {"Captions", "Reduce flashing", "Left-handed"})
      PlayerPrefsSafe::SetInt(option, 1);
    // This key holds the opposite of the option: 0 for "Vibration off" must come out as vibration
    // being true, while the three others are stored in their own sense.
    PlayerPrefsSafe::SetInt("Vibration off", 0);
  });
  GameWorld game(dir, 1, nullptr, "Night1");
  game.Advance(0.1);
  const auto& comfort = engine::WorldLocal<present::PlayerOptions>();
  EXPECT_TRUE(comfort.captions);
  EXPECT_TRUE(comfort.reduceFlashing);
  EXPECT_TRUE(comfort.vibration);
  EXPECT_TRUE(comfort.leftHanded);
  // Checks that the option was applied to the layout and not just loaded: anchor 1 puts the button
  // at the right edge.
  EXPECT_EQ(game.Object("GeneratorOffButton")->GetComponent<engine::UiRect>()->anchor.x, 1.0f) << "mirrored";
}

}  // namespace
