// Scene flow: the menu's night label and play button, the closing and opening transition, the way back
// from a night with its save and reset, the start-over, the game-won element and the start actions.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/GameWinButton.h"
#include "game/menu/PlayNight.h"
#include "game/menu/ResetGameScore.h"
#include "game/menu/SceneTransition.h"
#include "game/night/StaticReset.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

// What a scene of the flow holds, refreshed by each build.
struct Built {
  engine::Animator* animator = nullptr;
  SceneTransition* transition = nullptr;
  PlayNight* play = nullptr;
  engine::Text* label = nullptr;
  engine::LocalizedText* labelTerm = nullptr;
  engine::GameObject* cutScene = nullptr;
  engine::AudioSource* music = nullptr;
  ResetGameScore* reset = nullptr;
  engine::GameObject* winElement = nullptr;
};

// Registers the menu, the five nights and a test scene as builders that run at each load. The
// flags `controllers` and `closingEndsItself` are read during a build, so a test sets them before
// it loads a scene. After a scene change `now` describes the new scene, and pointers a test copied
// out earlier belong to the old one.
class SceneFlowTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    menu.Register("BaseMenu", [this](engine::Scene& scene) { BuildMenu(scene); });
    for (int n = 1; n <= 5; ++n) {
      menu.Register(PlayNight::NightSceneName(n), [this, n](engine::Scene& scene) { BuildNight(scene, n); });
    }
    menu.Register("Test", [this](engine::Scene& scene) { BuildCommon(scene, false); });
  }

  // A save controller and a transition whose closing animation calls OnAnimationOver after 0.5 s.
  void BuildCommon(engine::Scene& scene, bool withController = true) {
    // Clears the pointers of the previous scene first, so a member this scene does not build reads
    // as null instead of pointing into an unloaded scene.
    now = Built{};
    if (withController && controllers) scene.CreateObject("Save").AddComponent<Core::JSONController>();
    engine::GameObject& fade = scene.CreateObject("Transition");
    now.animator = &fade.AddComponent<engine::Animator>();
    now.animator->AddState("Idle", 0);
    now.animator->AddState("Closing", 0.5f);
    now.animator->AddState("Opening", 0.5f, "Idle");
    now.animator->AddTransition("sceneClosing", "Closing");
    now.animator->AddTransition("sceneOpening", "Opening");
    // The event sits at 0.5 s, the full length of the Closing state, so it fires as the animation
    // ends.
    now.animator->AddEvent("Closing", 0.5f, "OnAnimationOver");
    now.animator->SetDefaultState("Idle");
    now.transition = &fade.AddComponent<SceneTransition>();
    // With closingEndsItself off the event has no receiver, and the test must call OnAnimationOver
    // itself to let the load go on.
    if (closingEndsItself) {
      now.animator->BindEvent("OnAnimationOver",
                              engine::Callback<>::Bind(now.transition, &SceneTransition::OnAnimationOver));
    }
  }

  void BuildMenu(engine::Scene& scene) {
    BuildCommon(scene);
    engine::GameObject& label = scene.CreateObject("Night label");
    now.label = &label.AddComponent<engine::Text>();
    now.labelTerm = &label.AddComponent<engine::LocalizedText>("Menu/NightLabel");
    engine::GameObject& cut = scene.CreateObject("Cut scene");
    cut.SetActive(false);
    now.cutScene = &cut;
    auto clip = engine::AudioClip::Make("menu theme", engine::Seconds(100));
    now.music = &scene.CreateObject("Music").AddComponent<engine::AudioSource>(clip);
    now.music->loop = true;
    now.music->Play();
    engine::GameObject& buttons = scene.CreateObject("Play");
    now.play = &buttons.AddComponent<PlayNight>();
    now.play->NightText = &label;
    now.play->CutScene = now.cutScene;
    now.play->BackgroundMusic = now.music;
    now.reset = &buttons.AddComponent<ResetGameScore>();
    now.reset->NightNum = now.labelTerm;
    now.winElement = &scene.CreateObject("Extras");
    now.winElement->AddComponent<GameWinButton>();
  }

  // A night's PlayNight has BaseScene set, which makes OnPlayNight lead back to the menu; the
  // menu's own component leaves it at its default and goes on to a night.
  void BuildNight(engine::Scene& scene, int n) {
    BuildCommon(scene);
    now.play = &scene.CreateObject("Way out").AddComponent<PlayNight>();
    now.play->SceneNumber = n;
    now.play->BaseScene = true;
  }

  void OpenMenu() { menu.world.scenes().LoadNow("BaseMenu"); }
  std::string SaveFile() const { return folder.path() + "/data.json"; }
  // Searches the animator of the newest build. After a switch, "sceneOpening" is therefore looked
  // up in the new scene, and the old scene's "sceneClosing" can no longer be found here.
  bool Triggered(const std::string& trigger) const {
    const auto& history = now.animator->TriggerHistory();
    return std::find(history.begin(), history.end(), trigger) != history.end();
  }

  Built now;
  bool controllers = true;
  bool closingEndsItself = true;
};

TEST_F(SceneFlowTest, AFreshInstallShowsNightOneAndPlayShowsTheCutScene) {
  OpenMenu();
  EXPECT_EQ(now.label->text, "Night 1");
  EXPECT_EQ(PlayNight::currentNight(), 1);
  now.play->CutSceneOrPlay();
  EXPECT_TRUE(now.cutScene->activeSelf());
  // The music source is disabled and not merely stopped, and for night 1 the press starts no scene
  // change: two seconds later the menu is still active.
  EXPECT_FALSE(now.music->enabled());
  EXPECT_FALSE(now.music->isPlaying());
  menu.Run(2);
  EXPECT_EQ(menu.Active(), "BaseMenu");
  EXPECT_FALSE(Triggered("sceneClosing"));
}

// One case: the number found in the save and the night that must be played for it.
struct StoredNight {
  int stored;
  int played;
};

class StoredNightFlow : public SceneFlowTest, public ::testing::WithParamInterface<StoredNight> {};

TEST_P(StoredNightFlow, IsPlayedAsTheNearestNightOfTheGameWithALineWhenItIsNotOne) {
  const auto [stored, played] = GetParam();
  PlayerPrefsSafe::SetInt("currentNight", stored);
  OpenMenu();
  EXPECT_EQ(now.label->text, "Night " + std::to_string(played));
  EXPECT_EQ(PlayNight::currentNight(), played);
  const std::string line = "PlayNight: the stored night " + std::to_string(stored) +
                           " is not one of 1 to 5; night " + std::to_string(played) + " is played";
  // One comparison covers both directions: the line must appear when the stored night was
  // corrected and must be absent when it was valid.
  EXPECT_EQ(menu.Logged(line), stored != played);
  if (played == 1) return;  // the cut scene comes first
  now.play->CutSceneOrPlay();
  menu.Run(1);
  EXPECT_EQ(menu.Active(), PlayNight::NightSceneName(played));
}

// 3 and 5 are kept as stored, 99 and the largest int come down to 5, and 0 and -5 come up to 1.
INSTANTIATE_TEST_SUITE_P(SceneFlow, StoredNightFlow,
                         ::testing::Values(StoredNight{3, 3}, StoredNight{5, 5}, StoredNight{99, 5},
                                           StoredNight{2147483647, 5}, StoredNight{0, 1},
                                           StoredNight{-5, 1}));

TEST_F(SceneFlowTest, AStoredNightLoadsOnlyAfterTheClosingAnimationAndOpensWithTheOpeningOne) {
  PlayerPrefsSafe::SetInt("currentNight", 3);
  OpenMenu();
  EXPECT_EQ(now.label->text, "Night 3");
  now.play->CutSceneOrPlay();
  EXPECT_FALSE(now.cutScene->activeSelf());
  EXPECT_TRUE(Triggered("sceneClosing"));
  // 0.45 s is just short of the 0.5 s closing animation, so the menu must still be active. The
  // further 0.2 s brings the total to 0.65 s, past the animation's end and the load.
  menu.Run(0.45);
  EXPECT_EQ(menu.Active(), "BaseMenu");
  menu.Run(0.2);
  EXPECT_EQ(menu.Active(), "Night3");
  EXPECT_TRUE(Triggered("sceneOpening"));
  EXPECT_EQ(PlayNight::_SceneNumber(), 3);
}

TEST_F(SceneFlowTest, TheSceneWaitsForTheClosingAnimationHoweverLongItTakes) {
  closingEndsItself = false;
  PlayerPrefsSafe::SetInt("currentNight", 2);
  OpenMenu();
  // Keeps the menu's transition, because the test later ends the closing animation by hand on this
  // very component.
  SceneTransition* transition = now.transition;
  now.play->OnPlayNight();
  // Twenty times the usual closing length passes without the event, which shows that the switch
  // waits for the call and not for a timer.
  menu.Run(10);
  EXPECT_EQ(menu.Active(), "BaseMenu");
  transition->OnAnimationOver();
  menu.Frames(2);
  EXPECT_EQ(menu.Active(), "Night2");
  EXPECT_TRUE(Triggered("sceneOpening"));
}

TEST_F(SceneFlowTest, ASecondSwitchWhileALoadIsHeldIsIgnored) {
  PlayerPrefsSafe::SetInt("currentNight", 2);
  OpenMenu();
  now.play->OnPlayNight();
  // The first request has not finished closing, so this one is dropped and logged, not queued: the
  // scene that opens is Night2.
  now.play->TestScene();
  EXPECT_TRUE(menu.Logged("SceneTransition: already changing scene to Night2; Test is ignored"));
  menu.Run(1);
  EXPECT_EQ(menu.Active(), "Night2");
}

TEST_F(SceneFlowTest, WithoutATransitionSwitchingDoesNothingAndSoDoesAnAnimationEndWithoutALoad) {
  OpenMenu();
  // No load is pending here, so the end of an animation must leave the menu active.
  now.transition->OnAnimationOver();
  // The component is still in the scene, but after this reset SwitchToScene must find no
  // transition to use and so trigger no closing animation.
  StaticReset::Reset();
  SceneTransition::SwitchToScene("Test");
  menu.Run(1);
  EXPECT_EQ(menu.Active(), "BaseMenu");
  EXPECT_FALSE(Triggered("sceneClosing"));
}

TEST_F(SceneFlowTest, TheTestSceneOpensThroughTheTransition) {
  OpenMenu();
  now.play->TestScene();
  menu.Run(1);
  EXPECT_EQ(menu.Active(), "Test");
}

TEST_F(SceneFlowTest, ReturningToTheMenuSavesFirstThenLoadsThenResetsWhileTheNightStillRuns) {
  menu.world.scenes().LoadNow("Night2");
  // Shared with the callbacks, since the world's last save at teardown runs them once more.
  auto order = std::make_shared<std::vector<std::string>>();
  Core::JSONController::OnQuiteSave().Add(engine::Callback<>::Shared([order] { order->push_back("save"); }));
  StaticReset::OnReset().Add(
      engine::Callback<>::Shared([order, this] { order->push_back("reset in " + menu.Active()); }));
  PlayerPrefsSafe::SetInt("currentNight", 3);  // as a win of night 2 stores it
  now.play->OnPlayNight();
  // Both entries are there as soon as OnPlayNight returns, before a frame has run. The reset entry
  // names Night2, so the night was still the active scene when its static state was cleared; the
  // menu follows within the next two frames.
  EXPECT_EQ(*order, (std::vector<std::string>{"save", "reset in Night2"}));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(menu.Active(), "Night2");
  menu.Frames(2);
  EXPECT_EQ(menu.Active(), "BaseMenu");
  EXPECT_EQ(now.label->text, "Night 3");
  // This path has no closing animation, so the menu does not open with one either.
  EXPECT_FALSE(Triggered("sceneOpening"));
}

TEST_F(SceneFlowTest, ReloadSavesThenLoadsTheSameNightAfreshThenResets) {
  menu.world.scenes().LoadNow("Night4");
  PlayNight* before = now.play;
  // The handle turns false once its component is destroyed. Comparing raw pointers would prove
  // less, since a new component could be given the old address.
  engine::Handle<PlayNight> old(before);
  int resets = 0;
  StaticReset::OnReset().Add(engine::Callback<>::Shared([&] { ++resets; }));
  before->ReLoad();
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(resets, 1);
  menu.Frames(2);
  EXPECT_EQ(menu.Active(), "Night4");
  EXPECT_FALSE(old);  // a new scene, not the old one kept
  ASSERT_NE(now.play, nullptr);
  EXPECT_EQ(PlayNight::_SceneNumber(), 4);
}

TEST_F(SceneFlowTest, WithoutASaveControllerTheWayOutOfANightDoesNothing) {
  // Must come before the load, because BuildCommon decides during the build whether to create the
  // save controller.
  controllers = false;
  menu.world.scenes().LoadNow("Night1");
  int resets = 0;
  StaticReset::OnReset().Add(engine::Callback<>::Shared([&] { ++resets; }));
  now.play->OnPlayNight();
  now.play->ReLoad();
  menu.Frames(3);
  EXPECT_EQ(menu.Active(), "Night1");
  // Neither path may get as far as the reset: without a save controller the whole sequence is
  // skipped, and each path logs its own line.
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(menu.Logged("PlayNight: no save controller; the return to the menu is skipped"));
  EXPECT_TRUE(menu.Logged("PlayNight: no save controller; the reload is skipped"));
}

TEST_F(SceneFlowTest, StartingOverShowsNightOneAtOnceAndKeepsTheGameWonMark) {
  PlayerPrefsSafe::SetInt("currentNight", 5);
  PlayerPrefsSafe::SetInt("GameWin", 1);
  OpenMenu();
  EXPECT_TRUE(now.winElement->activeSelf());
  now.reset->Reset();
  // The label changes without a scene load, so Reset refreshes it directly through the NightNum it
  // was given.
  EXPECT_EQ(now.label->text, "Night 1");
  EXPECT_EQ(PlayNight::currentNight(), 1);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 0), 1);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin", 0), 1);
  now.play->CutSceneOrPlay();
  EXPECT_TRUE(now.cutScene->activeSelf());
  // Saving and reopening the menu shows that the game-won mark also survives a save, not just the
  // reset in memory.
  Core::JSONController::singleton()->Save_JSON();
  OpenMenu();
  EXPECT_TRUE(now.winElement->activeSelf());
}

TEST_F(SceneFlowTest, TheGameWonElementShowsOnlyWhenTheMarkIsOne) {
  struct Case {
    int stored;  // -1: never stored
    bool shown;
  };
  // The element needs exactly 1: a missing mark, 0 and 2 all leave it hidden.
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{2, false}, Case{1, true}}) {
    std::filesystem::remove(SaveFile());
    if (c.stored >= 0) PlayerPrefsSafe::SetInt("GameWin", c.stored);
    OpenMenu();
    EXPECT_EQ(now.winElement->activeSelf(), c.shown) << c.stored;
    // Deletes both the key and the file, so that one case's mark cannot reach the next case.
    PlayerPrefsSafe::DeleteKey("GameWin");
    std::filesystem::remove(SaveFile());
  }
}

TEST_F(SceneFlowTest, ALabelWithoutALocalizedTextStillSetsTheNightNumbers) {
  PlayerPrefsSafe::SetInt("currentNight", 4);
  menu.Load("Bare", [](engine::Scene& scene) {
    auto& play = scene.CreateObject("Play").AddComponent<PlayNight>();
    // 7 lies outside nights 1 to 5 and is still taken over as it is; only the stored night is
    // brought into range. The label object has neither a Text nor a LocalizedText, which must not
    // stop either number from being set.
    play.SceneNumber = 7;
    play.NightText = &scene.CreateObject("Plain label");
  });
  EXPECT_EQ(PlayNight::currentNight(), 4);
  EXPECT_EQ(PlayNight::_SceneNumber(), 7);
}

TEST_F(SceneFlowTest, StartActionsRunOnceWhenTheirObjectStarts) {
  int runs = 0;
  menu.Load("Start", [&](engine::Scene& scene) {
    scene.CreateObject("Actions").AddComponent<ActionsForStart>().OnStart.AddListener([&] { ++runs; });
    // An ActionsForStart with no listeners must start without trouble beside the one that counts.
    scene.CreateObject("Empty").AddComponent<ActionsForStart>();
  });
  menu.Run(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
