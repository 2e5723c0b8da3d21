// What each night scene holds once built: the scripts, places, feeds, figures, screens and sounds.
#include "scenes/NightScene.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/object/Scene.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/enemies/CameraBrutan.h"
#include "game/enemies/GodBrutan.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/PlayNight.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/KillerManager.h"
#include "game/night/NightTime.h"
#include "game/save/JSONController.h"
#include "scenes/present/ScreenMark.h"
#include "tests/scenes/NightWorld.h"

namespace {

// Each test below runs once per night number, and each run builds a NightWorld with a save folder
// of its own, so nothing one night saves reaches the next.
class EveryNight : public testing::TestWithParam<int> {
 protected:
  std::string Name() const { return "Night" + std::to_string(GetParam()); }
};

TEST_P(EveryNight, HoldsTheScriptsOfANightWithItsNumber) {
  NightWorld night;
  night.Load(Name());
  engine::Scene& scene = *night.world.scenes().Active();
  auto* launch = scene.FindComponent<PlayNight>();
  ASSERT_NE(launch, nullptr);
  EXPECT_TRUE(launch->BaseScene);
  EXPECT_EQ(launch->SceneNumber, GetParam());
  EXPECT_EQ(PlayNight::_SceneNumber(), GetParam());
  EXPECT_NE(scene.FindComponent<Core::JSONController>(), nullptr);
  auto* clock = scene.FindComponent<NightTime>();
  ASSERT_NE(clock, nullptr);
  // The expected values are read from the shipped nights.json, so retuning a night does not break
  // this test.
  EXPECT_FLOAT_EQ(clock->TimeToSecond, NightWorld::Shipped(Name()).TimeToSecond);
  // No time has been advanced, yet the clock already shows one minute: the first tick comes with
  // the load.
  EXPECT_EQ(night.Look().clock, "00 : 01 AM");
  EXPECT_EQ(scene.FindComponent<ContinueOffer>()->CountContinueMax,
            NightWorld::Shipped(Name()).CountContinueMax);
}

TEST_P(EveryNight, NamesTheNightBeingPlayedOnItsHudWhateverNightIsStored) {
  NightWorld night;  // a fresh save: the stored night is night 1
  night.Load(Name());
  night.Advance(0.1);
  engine::GameObject* label = night.world.scenes().Active()->Find("NightLabel");
  ASSERT_NE(label, nullptr);
  // Night 1 alone could not tell the played night from the stored one. For night 4 the label must
  // read "Night 4" while currentNight() is still 1.
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Night " + std::to_string(GetParam()));
  EXPECT_EQ(PlayNight::currentNight(), 1) << "the stored night itself is left as it was";
}

TEST_P(EveryNight, LaysOutTheKillScreensInScreenOrderAndHasAWinScreen) {
  NightWorld night;
  night.Load(Name());
  KillerManager* killer = KillerManager::singleton().Get();
  ASSERT_NE(killer, nullptr);
  std::vector<std::string> screens;
  for (engine::GameObject* panel : killer->PanelKill)
    screens.push_back(panel->GetComponent<present::ScreenMark>()->Name());
  EXPECT_EQ(screens, (std::vector<std::string>{"Kill/Varnok", "Kill/John", "Kill/Quorrin", "Kill/Dominik",
                                               "Kill/Entity"}));
  ASSERT_NE(killer->PanelWin, nullptr);
  EXPECT_EQ(killer->PanelWin->GetComponent<present::ScreenMark>()->Name(), "Win");
  EXPECT_NE(killer->ScreenBackGround, nullptr);
}

TEST_P(EveryNight, HasAtLeastSixCamerasSharingTheirPlacesWithTheThreatCheck) {
  NightWorld night;
  night.Load(Name());
  engine::Scene& scene = *night.world.scenes().Active();
  auto* cameras = scene.FindComponent<CameraSwitch>();
  auto* check = scene.FindComponent<CheckTriggersEnemys>();
  ASSERT_TRUE(cameras && check);
  // The loop below starts at 1, so entry 0 is not counted as a camera: seven entries make cameras
  // 1 to 6.
  EXPECT_GE(cameras->ScreenCameras.size(), 7u);
  // The two scripts keep separate lists. Only while these match in content and order does an index
  // mean the same place to both.
  EXPECT_EQ(cameras->enemyPlace, check->EnemyPlaces);
  EXPECT_EQ(check->BaseEnemyPlace, check->EnemyPlaces[0]);
  ASSERT_TRUE(night.actions.Monitor());
  for (int i = 1; i < static_cast<int>(cameras->ScreenCameras.size()); ++i) {
    EXPECT_TRUE(night.actions.Camera(i)) << i;
    EXPECT_EQ(night.Look().feed, i);
  }
}

TEST_P(EveryNight, GivesEachCameraEnemyAFigureAtEveryPlaceAndOnlyHasTheNightsEnemies) {
  NightWorld night;
  night.Load(Name());
  const NightConfig config = NightWorld::Shipped(Name());
  engine::Scene& scene = *night.world.scenes().Active();
  std::set<std::string> present;
  for (CameraBrutan* enemy : scene.FindComponents<CameraBrutan>()) {
    const std::string name = enemy->gameObject().name;
    present.insert(name);
    EXPECT_EQ(static_cast<int>(enemy->BrutOnCameras.size()), config.Enemy(name).Places) << name;
  }
  for (Enemy* enemy : scene.FindComponents<Enemy>()) present.insert(enemy->gameObject().name);
  for (const auto& entry : NightConfig::Enemies()) {
    // Comparing the two truths catches both mistakes: an enemy of the night that was not built,
    // and one that was built without belonging to it.
    EXPECT_EQ(present.count(entry.name) == 1, (config.*entry.config).present) << entry.name;
  }
  EXPECT_EQ(scene.FindComponent<GodBrutan>() != nullptr, config.godBrutanPresent);
}

TEST_P(EveryNight, GivesEverySoundAClipWithALength) {
  NightWorld night;
  night.Load(Name());
  for (engine::AudioSource* source : night.world.scenes().Active()->FindComponents<engine::AudioSource>()) {
    ASSERT_TRUE(source->clip) << source->gameObject().name;
    EXPECT_GT(source->clip->length, engine::Duration{0}) << source->clip->name;
  }
  EXPECT_TRUE(night.Look().Hears(present::CueKind::Ambience));
}

// Range leaves out its end, so the + 1 is needed for the last night, kNights, to run.
INSTANTIATE_TEST_SUITE_P(Nights, EveryNight, testing::Range(1, NightScene::kNights + 1));

TEST(NightScene, TheRandomEventsPanelCarriesALocalizedText) {
  NightWorld night;
  night.Load("Night5");
  auto* god = night.world.scenes().Active()->FindComponent<GodBrutan>();
  ASSERT_NE(god, nullptr);
  ASSERT_NE(god->GodPanel, nullptr);
  ASSERT_NE(god->EventText, nullptr);
  EXPECT_EQ(god->EventText->gameObject().parent(), god->GodPanel);
  EXPECT_FALSE(god->GodPanel->activeSelf());
}

TEST(NightScene, BrokenValuesKeepTheNightFromLoadingAndNameNightObjectAndField) {
  NightWorld night;
  // DataDir() empties the test's folder on each call. It is called once here and the path kept;
  // another call later would delete the nights.json written below.
  const auto data = NightWorld::DataDir() / "gamedata";
  std::filesystem::create_directories(data);
  {
    std::ifstream in(std::string(NIGHTDESK_GAME_DATA_DIR) + "/nights.json");
    nlohmann::json nights = nlohmann::json::parse(in);
    // Starting from the shipped file leaves these two values as the only broken ones, which fixes
    // how many errors are expected.
    nights["Night3"]["Varnok"]["Places"] = 3;
    nights["Night3"]["NightTime"]["TimeToSecond"] = 0;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the night is loaded.
    std::ofstream(data / "nights.json") << nights.dump();
  }
  // The scenes were registered in NightWorld's constructor, before this path was set. It still
  // takes effect because the values are read when the night is loaded.
  night.world.platform().SetGameDataPath(data.string());
  night.Load("Night3");
  std::vector<std::string> errors;
  for (const auto& line : night.world.log().Lines()) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  }
  // One error for each broken value and one for the refusal make 3. The clock's error comes first
  // although Varnok's value was broken first: the order is that of the checks. This is an
  // assertion because the lines below index the list.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Night3: NightTime.TimeToSecond is 0"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Night3: Varnok.Places is 3"), std::string::npos) << errors[1];
  EXPECT_EQ(errors[2], "Night3 is not loaded: its values in nights.json do not pass the checks");
  engine::Scene& scene = *night.world.scenes().Active();
  EXPECT_EQ(scene.FindComponent<NightTime>(), nullptr);
  EXPECT_EQ(scene.FindComponent<Enemy>(), nullptr);
  EXPECT_TRUE(night.Look().Shows(present::Screen::Refused));
  EXPECT_TRUE(night.actions.CanPerform(PlayerAction{PlayerAction::Kind::Menu}));
  // A minute passes with no kill: the refused night holds no enemy, and the player can still leave
  // by Menu.
  night.Advance(60);
  EXPECT_FALSE(night.Logged("Game Over"));
}

}  // namespace
