// The game's own scenes drawn through the presenters' frames, as a player meets them: the menu, a night
// from the armchair and at the monitor, the lag and the kill screens.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Image.h"
#include "game/night/KillerManager.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/JumpScarePresenter.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using render::Picture;

// Plays the scenes through the presenter and the renderer together: Shot() turns the world's
// present state into a frame, draws it and hands back the picture. A test takes one picture, acts
// or lets time pass, takes another and compares the two over the region where the change should
// show. Shot() doesn't advance the world, so two shots without a Wait between them differ only by
// what the test did. The presenter lives as long as the test, and the lunge tests depend on when
// it is shown a kill.
class GameFramesTest : public render_test::RenderFixture {
 protected:
  void SetUp() override {
    // The override hides the base SetUp, so it has to be called by hand for the render fixture to
    // be ready.
    RenderFixture::SetUp();
    const char* base = std::getenv("NIGHTDESK_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                     "render" / info->name();
    // Emptied before use, so saves from an earlier run don't reach this one; removing a folder
    // that isn't there is no error.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(dir.string());
    GameBoot::Register(world.scenes());
  }
  void Start(const std::string& scene, double seconds) {
    ASSERT_NE(world.scenes().LoadNow(scene), nullptr);
    Wait(seconds);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  Picture Shot() {
    presenter.Present(frame);
    return Draw(frame);
  }
  // The name must belong to an object in the active scene. The check is an EXPECT because ASSERT
  // can't be used in a function that returns a value.
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = world.scenes().Active()->Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // The monitor's screen in front of the eye at the monitor.
  static double Screen(const Picture& a, const Picture& b) { return a.Difference(b, 220, 165, 690, 430, 3); }

  engine::World world{11};
  PlayerActions actions{world};
  present::FramePresenter presenter{world};
  present::Frame frame;
};

TEST_F(GameFramesTest, TheMenuShowsItsTitleButtonsAndPortrait) {
  Start("BaseMenu", 2.0);
  ASSERT_EQ(world.scenes().ActiveSceneName(), "BaseMenu");
  const Picture menu = Shot();
  // The title and the portrait must each beat this mean by 10, so a picture of one even brightness
  // fails.
  const double mean = menu.Brightness(0, 0, 1280, 720);
  EXPECT_GT(mean, 3.0);
  EXPECT_GT(menu.Brightness(60, 60, 450, 70), mean + 10);     // "NIGHT DESK"
  EXPECT_GT(menu.Brightness(940, 136, 300, 380), mean + 10);  // the portrait in its frame
}

TEST_F(GameFramesTest, TheMenuPortraitFlashesToItsEnemiesWithoutUploadingATextureOnceItsPicturesArePainted) {
  Start("BaseMenu", 0.2);
  // The first frames paint the portrait's pictures, one a frame, well before the first flash.
  for (int i = 0; i < 30; ++i) {
    Shot();
    if (i > 0 && renderer->Stats().artBaked == 0) break;
  }
  ASSERT_EQ(renderer->Stats().artBaked, 0);
  const engine::Image* portrait = Object("Portrait").GetComponent<engine::Image>();
  ASSERT_NE(portrait, nullptr);
  const std::string resting = portrait->sprite();
  std::uint64_t shown = portrait->SpriteSerial();
  int flashes = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    world.AdvanceSeconds(1.0 / 60.0);
    if (portrait->SpriteSerial() == shown || portrait->sprite() == resting) continue;
    shown = portrait->SpriteSerial();
    ++flashes;
    Shot();
    EXPECT_EQ(renderer->Stats().textureBytesUploaded, 0u) << portrait->sprite();
  }
  EXPECT_GT(flashes, 0);
}

TEST_F(GameFramesTest, OpeningTheSettingsDimsTheMenuUnderThePanel) {
  Start("BaseMenu", 1.5);
  const Picture menu = Shot();
  ASSERT_TRUE(actions.Settings());
  Wait(1.0);
  EXPECT_GT(menu.Difference(Shot()), 4.0);
}

TEST_F(GameFramesTest, TheExtrasGalleryShowsAnotherPictureOnTheNextPage) {
  Start("Test", 1.5);
  const Picture first = Shot();
  ASSERT_TRUE(actions.Next());
  Wait(0.2);
  EXPECT_GT(first.Difference(Shot()), 2.0);
}

TEST_F(GameFramesTest, TheGalleryShowsItsFigureTurningInThePictureBoxWithoutUploadsAsItsPagesTurn) {
  // The picture box, left of the facts, and the background beside it.
  constexpr int x = 60, y = 140, w = 320, h = 420;
  Start("Test", 1.0);
  const Picture front = Shot();
  ASSERT_EQ(frame.page, present::EnemyKind::Varnok);
  EXPECT_GT(front.Brightness(x, y, w, h), front.Brightness(0, 600, 300, 120) + 4) << "a lit figure in the box";
  // A quarter turn later the figure shows its side: the box changes, the facts beside it do not.
  Wait(3.0);
  const Picture side = Shot();
  EXPECT_GT(front.Difference(side, x, y, w, h), 2.0);
  EXPECT_LT(front.Difference(side, 420, 120, 800, 460), 0.5);
  // Every model the gallery shows was read as it opened: turning to the next page uploads nothing.
  ASSERT_TRUE(actions.Next());
  Wait(1.0 / 60);
  const Picture next = Shot();
  EXPECT_EQ(frame.page, present::EnemyKind::ThinBrutan);
  EXPECT_EQ(renderer->Stats().textureBytesUploaded, 0u);
  EXPECT_LE(renderer->Stats().drawCalls, 200);
  EXPECT_GT(side.Difference(next, x, y, w, h), 2.0);
}

TEST_F(GameFramesTest, TheOfficeAtNightIsDarkButShowsTheRoomAndTheClock) {
  Start("Night1", 0.2);
  const Picture office = Shot();
  const double mean = office.Brightness(0, 0, 1280, 720);
  EXPECT_GT(mean, 2.0);
  EXPECT_LT(mean, 90.0);
  EXPECT_GT(office.Brightness(1000, 20, 260, 60), mean);  // the clock's white digits, top right
  ASSERT_TRUE(actions.Lamp());
  Wait(0.5);
  // The same desk region is compared before and after, so the gain comes from that spot and not
  // from the rest of the room.
  EXPECT_GT(Shot().Brightness(350, 400, 580, 80), office.Brightness(350, 400, 580, 80) + 10);  // the lit desk
}

TEST_F(GameFramesTest, TurningToTheMonitorMovesTheViewAndCameraThreeAndFourDiffer) {
  Start("Night1", 0.2);
  const Picture office = Shot();
  ASSERT_TRUE(actions.Monitor());
  Wait(2.0);
  ASSERT_TRUE(actions.Camera(3));
  Wait(0.6);
  const Picture three = Shot();
  EXPECT_GT(office.Difference(three), 4.0);
  ASSERT_TRUE(actions.Camera(4));
  Wait(0.6);
  EXPECT_GT(Screen(three, Shot()), 3.0);
}

TEST_F(GameFramesTest, AFigureAtTheWatchedCameraChangesTheFeedAndTheLagBlanksIt) {
  Start("Night1", 0.2);
  ASSERT_TRUE(actions.Monitor());
  Wait(2.0);
  ASSERT_TRUE(actions.Camera(3));
  Wait(0.6);
  const Picture empty = Shot();
  Object("Varnok@3").SetActive(true);
  Wait(present::Figure::kArriveSeconds);  // come and standing there
  const Picture watched = Shot();
  EXPECT_GT(Screen(empty, watched), 1.0);
  Object("ScreenBackGround").SetActive(false);
  const Picture lag = Shot();
  EXPECT_GT(Screen(watched, lag), 20.0);
  EXPECT_GT(lag.Brightness(420, 300, 280, 120), watched.Brightness(420, 300, 280, 120) + 30);
}

TEST_F(GameFramesTest, ACameraKillerLungesOutOfItsFeedUntilItFillsTheScreen) {
  Start("Night1", 0.2);
  ASSERT_TRUE(actions.Monitor());
  Wait(2.0);
  ASSERT_TRUE(actions.Camera(3));
  Wait(0.6);
  Object("Varnok@3").SetActive(true);
  engine::WorldLocal<present::PlayerOptions>().reduceFlashing = true;  // a still picture: no shake
  const Picture watched = Shot();
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  const Picture struck = Shot();
  Wait(0.8 * present::JumpScarePresenter::kLungeSeconds);
  const Picture close = Shot();
  EXPECT_LT(Screen(watched, struck) * 5, Screen(watched, close)) << "he comes from where he stood";
  EXPECT_GT(Screen(watched, close), 10.0) << "until he fills the screen";
}

TEST_F(GameFramesTest, AKillerInTheOfficeLungesAndTheViewSnapsToIt) {
  Start("Night5", 0.2);
  Object("Quorrin@0").SetActive(true);  // beside the armchair, his head at the top of the view
  const Picture visited = Shot();
  KillerManager::singleton()->Kill(Enemies::Enemy::Quorrin);
  Object("Quorrin@0").SetActive(false);  // gone the moment he kills, as his script has it
  Shot();
  Wait(0.8 * present::JumpScarePresenter::kLungeSeconds);
  const Picture close = Shot();
  // His eyes, which catch the light, are in the middle of the picture now.
  EXPECT_GT(close.Brightness(560, 120, 180, 100), visited.Brightness(560, 120, 180, 100) + 8);
}

TEST_F(GameFramesTest, EachKillScreenIsUnmistakableAndCoversTheOffice) {
  Start("Night1", 0.2);
  const Picture office = Shot();
  using E = Enemies::Enemy;
  std::vector<Picture> shots;
  for (E kind : {E::Varnok, E::John, E::Quorrin, E::Dominik, E::Entity}) {
    KillerManager* killer = KillerManager::singleton().Get();
    ASSERT_NE(killer, nullptr);
    killer->Kill(kind);
    Shot();  // the killer lunges first
    Wait(present::JumpScarePresenter::kLungeSeconds + 0.1);
    shots.push_back(Shot());
    killer->UnKill();
    Wait(5.2);  // past the safe mode
  }
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(shots[i].Difference(shots[j]), 8.0) << "kill screens " << i << " and " << j;
  EXPECT_GT(shots.front().Difference(office), 20.0);
}

TEST_F(GameFramesTest, ANightFrameUploadsNoTexturesOnceItsPicturesArePaintedAndStaysInTheDrawBudget) {
  Start("Night1", 0.2);
  ASSERT_TRUE(actions.Lamp());
  ASSERT_TRUE(actions.Monitor());
  Wait(2.0);
  ASSERT_TRUE(actions.Camera(6));
  Wait(0.6);
  Object("Varnok@6").SetActive(true);
  // The first shot may paint and upload the pictures this view needs. The stats are read after the
  // second, one step later, when nothing new should be sent.
  Shot();
  Wait(1.0 / 60);
  Shot();
  EXPECT_EQ(renderer->Stats().textureBytesUploaded, 0u);
  EXPECT_LE(renderer->Stats().drawCalls, 200);
}

}  // namespace
