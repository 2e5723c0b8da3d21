// What every camera enemy shares: the place draw, too few places, no moves at all, and being driven off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfficeFixture.h"
#include "engine/object/Transform.h"
#include "engine/services/Random.h"
#include "game/enemies/CameraBrutan.h"
#include "game/enemies/Dominik.h"
#include "game/enemies/FatBrutan.h"
#include "game/enemies/John.h"
#include "game/enemies/PictureBrutan.h"
#include "game/enemies/ScaryBrutan.h"
#include "game/enemies/Varnok.h"

namespace enemytest {
namespace {

// The parameter of the suites below. A new kind needs a case in Make and in Name, and a place in
// the INSTANTIATE lists whose behaviour it shares.
enum class Kind { Dominik, FatBrutan, John, Varnok, PictureBrutan, ScaryBrutan };

// One camera enemy with everything a test may look at.
struct Camera {
  // The raw pointers lead into the loaded scene and own nothing, so each load needs a Camera of
  // its own. Whatever a kind lacks stays null or empty, which is why the shared tests ask before
  // using spawnSound or flag.
  Kind kind = Kind::Dominik;
  CameraBrutan* enemy = nullptr;
  std::vector<engine::GameObject*> figures;
  std::vector<engine::GameObject*> pictures;  // PictureBrutan's plain pictures
  engine::Transform* door = nullptr;
  engine::AudioSource* doorSound = nullptr;
  engine::AudioSource* spawnSound = nullptr;  // Varnok's
  // The log text before the place number. It must match the enemy's own wording letter for letter
  // ("Spawn fatBrut on ", not the class name), because the tests learn the drawn places only by
  // passing it to Places.
  std::string spawnLine;
  bool EnemyPlace::*flag = nullptr;  // the presence flag it keeps on the places, if any
};

// Builds one enemy of the given kind inside a scene that is being loaded. Only the kind's own
// fields are set in the switch; the figures go in through the base class at the end, so all kinds
// get them the same way.
Camera Make(OfficeFixture& f, engine::Scene& scene, Kind kind, int countMoves, int figureCount,
            Timing timing = {}) {
  Camera c;
  c.kind = kind;
  c.figures = f.Objects(scene, "Figure", figureCount);
  switch (kind) {
    case Kind::Dominik: {
      auto& e = f.AddEnemy<Dominik>(scene, "Dominik", timing);
      e.CountMoves = countMoves;
      c.enemy = &e;
      c.spawnLine = "Spawn Dominik on ";
      c.flag = &EnemyPlace::Active_Dominik;
      break;
    }
    case Kind::FatBrutan: {
      auto& e = f.AddEnemy<FatBrutan>(scene, "FatBrutan", timing);
      e.CountMoves = countMoves;
      // The enemy and the test hold the same door, so a test reads the rotation the enemy gave it.
      e.Door = c.door = &scene.CreateObject("Fat door").transform();
      e.DoorSound = c.doorSound = f.Sound(scene, "Fat door sound");
      c.enemy = &e;
      c.spawnLine = "Spawn fatBrut on ";
      break;
    }
    case Kind::John: {
      auto& e = f.AddEnemy<John>(scene, "John", timing);
      e.CountMoves = countMoves;
      e.TimeMuteCamera = 1;
      e.generatorTrigger = f.office.generator;
      c.enemy = &e;
      c.spawnLine = "Spawn John on ";
      c.flag = &EnemyPlace::Active_John;
      break;
    }
    case Kind::Varnok: {
      auto& e = f.AddEnemy<Varnok>(scene, "Varnok", timing);
      e.CountMoves = countMoves;
      e.Door = c.door = &scene.CreateObject("Varnok door").transform();
      e.DoorSound = c.doorSound = f.Sound(scene, "Varnok door sound");
      e.VarnokSpawnSound = c.spawnSound = f.Sound(scene, "Varnok breath");
      c.enemy = &e;
      c.spawnLine = "Spawn Varnok on ";
      c.flag = &EnemyPlace::Active_Varnok;
      break;
    }
    case Kind::PictureBrutan: {
      auto& e = f.AddEnemy<PictureBrutan>(scene, "PictureBrutan", timing);
      c.pictures = f.Objects(scene, "Picture", figureCount, true);
      e.BrutOnCamerasOrig = c.pictures;
      c.enemy = &e;
      c.spawnLine = "Spawn pictureBrut on ";
      break;
    }
    case Kind::ScaryBrutan:
      c.enemy = &f.AddEnemy<ScaryBrutan>(scene, "ScaryBrutan", timing);
      c.spawnLine = "Spawn scaryBrut on ";
      break;
  }
  c.enemy->BrutOnCameras = c.figures;
  return c;
}

const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Dominik:
      return "Dominik";
    case Kind::FatBrutan:
      return "FatBrutan";
    case Kind::John:
      return "John";
    case Kind::Varnok:
      return "Varnok";
    case Kind::PictureBrutan:
      return "PictureBrutan";
    case Kind::ScaryBrutan:
      return "ScaryBrutan";
  }
  return "?";
}

// The tests that hold for every kind run on this class itself. The empty classes derived from it
// exist because googletest ties a list of parameters to a suite name: each one lets a group of
// tests run for just the kinds that behave that way.
class CameraEnemy : public OfficeFixture, public ::testing::WithParamInterface<Kind> {
 public:
  Camera LoadOne(int countMoves, int figureCount = kPlaces, Timing timing = {}) {
    Camera made{};
    // The scene is filled in by the callback, which has to run before Load returns, since the
    // Camera it assigns is handed back right after.
    Load([&](engine::Scene& scene) {
      made = Make(*this, scene, GetParam(), countMoves, figureCount, timing);
    });
    return made;
  }
  // A move logs the spawn line as well, so this counts first appearances and moves together. It
  // asks for at least n, which suits a condition polled by RunUntil.
  bool SpawnedTimes(const Camera& c, std::size_t n) { return Places(c.spawnLine).size() >= n; }
};

// Googletest accepts only letters, digits and underscores in a parameter's name, so the "?" that
// Name falls back to would not do here.
std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
  return Name(info.param);
}

// ---- too few places ----

TEST_P(CameraEnemy, WithFewerThanFourPlacesStaysAwayAndLogsAnError) {
  Camera c = LoadOne(2, 3);
  Run(10);
  EXPECT_TRUE(Places(c.spawnLine).empty());
  EXPECT_EQ(Shown(c.figures), -1);
  EXPECT_FALSE(c.enemy->unlookCountdown().IsPlaying());
  std::size_t errors = 0;
  // Counts errors from anyone in the world. Ten seconds cover several spawn delays, so exactly one
  // also means that the complaint is not repeated at each of them.
  for (const auto& line : world.log().Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1u);
}

INSTANTIATE_TEST_SUITE_P(AllCameraEnemies, CameraEnemy,
                         ::testing::Values(Kind::Dominik, Kind::FatBrutan, Kind::John, Kind::Varnok,
                                           Kind::PictureBrutan, Kind::ScaryBrutan),
                         KindName);

// ---- the shared draw ----

class SharedDraw : public CameraEnemy {};

// Place 0 is the office and the last place is not drawn, which leaves 1 and 2 of four. As no place
// may follow itself, the visits must alternate: 1, 2, 1, 2 or the other way round.
TEST_P(SharedDraw, WithExactlyFourPlacesLandsOnOneOrTwoAndNeverRepeatsThePlace) {
  for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    world.random().Seed(seed);
    // A thousand moves keep the final stand out of the 40 seconds, as it would put a place other
    // than 1 or 2 in the list or end in a kill.
    Camera c = LoadOne(1000, 4, {1, 1, 100, 1});
    Run(40);
    const std::vector<int> places = Places(c.spawnLine);
    // Without enough draws the loop below would pass having checked next to nothing.
    ASSERT_GE(places.size(), 20u);
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_TRUE(places[i] == 1 || places[i] == 2) << places[i];
      if (i > 0) {
        EXPECT_NE(places[i], places[i - 1]);
      }
    }
    // The world and its log outlive the load, so the next seed would otherwise read this seed's
    // places too.
    world.log().ClearLines();
  }
}

// Dominik is left out: his own test allows a move to end on the camera he was already on.
INSTANTIATE_TEST_SUITE_P(MovingEveryRunOut, SharedDraw, ::testing::Values(Kind::John, Kind::Varnok),
                         KindName);

// ---- no moves at all ----

class NoMoves : public CameraEnemy {};

TEST_P(NoMoves, FirstSpawnGoesStraightToTheFinalStand) {
  Camera c = LoadOne(0);
  // The first spawn comes at 2 s; the extra 0.05 s lets it happen without reaching the end of the
  // arrival.
  Run(2.05);
  const std::vector<int> places = Places(c.spawnLine);
  ASSERT_EQ(places.size(), 1u);
  Run(2.1);  // the arrival animations take 2 s
  switch (c.kind) {
    case Kind::Dominik:
      EXPECT_EQ(places[0], 0);
      EXPECT_EQ(Shown(c.figures), 0);
      EXPECT_TRUE(office.places[0]->Active_Dominik);
      EXPECT_NEAR(c.figures[0]->transform().position().y, -0.243f, 1e-4);
      break;
    case Kind::FatBrutan:
      EXPECT_EQ(places[0], 0);
      EXPECT_EQ(Shown(c.figures), 0);
      EXPECT_EQ(c.doorSound->PlayCount(), 1u);
      EXPECT_TRUE(SameRotation(c.door->localRotation, engine::Quaternion::FromEuler({-90, 0, -38})));
      break;
    case Kind::John:
      EXPECT_EQ(places[0], 0);
      EXPECT_TRUE(office.places[0]->Active_John);
      EXPECT_NEAR(c.figures[0]->transform().localScale.x, 0.16f, 1e-4);
      break;
    case Kind::Varnok:
      // He never goes to the office: his final stand is the kill on arrival at a camera place.
      EXPECT_GE(places[0], 1);
      EXPECT_EQ(Shown(c.figures), places[0]);
      EXPECT_TRUE(KillScreen(0));
      EXPECT_EQ(LogCount("Game Over"), 1u);
      break;
    default:
      FAIL();
  }
}

TEST_P(NoMoves, DriveOffAtTheFinalStandPlaysItsLeavingAndClearsItsFlag) {
  // A long spawn delay keeps the next visit out of the leaving animations.
  Camera c = LoadOne(0, kPlaces, {3, 3, 4, 3});
  // Started by hand, so that the silence checked at the end is not just that of a sound nobody
  // played.
  if (c.spawnSound) c.spawnSound->Play();
  Run(3.2);  // after the threat check that follows an arrival in the office
  const int place = Places(c.spawnLine).at(0);
  // Varnok struck as he arrived: his night goes on after the continue.
  if (c.kind == Kind::Varnok) office.killer->UnKill();
  c.enemy->StartLook();
  // Four seconds of looking drive the enemy off, and the remaining 2.1 s let a leaving animation
  // of 2 s finish.
  Run(4.0 + 2.1);
  EXPECT_TRUE(Logged("Kill"));
  switch (c.kind) {
    case Kind::Dominik:
      // The office figure sinks instead of vanishing.
      EXPECT_TRUE(c.figures[0]->activeSelf());
      EXPECT_NEAR(c.figures[0]->transform().position().y, -2.0f, 1e-4);
      break;
    case Kind::John:
      EXPECT_TRUE(c.figures[0]->activeSelf());
      // John shrinks to nothing but his figure stays active, so activeSelf alone would not show
      // that he has left.
      EXPECT_NEAR(c.figures[0]->transform().localScale.x, 0.0f, 1e-4);
      break;
    case Kind::FatBrutan:
    case Kind::Varnok:
      EXPECT_FALSE(c.figures[static_cast<std::size_t>(place)]->activeSelf());
      // The count covers the whole visit: FatBrutan's door sounded once on arrival and sounds
      // again as he leaves, while Varnok's is heard once in all.
      EXPECT_EQ(c.doorSound->PlayCount(), c.kind == Kind::FatBrutan ? 2u : 1u);
      EXPECT_TRUE(SameRotation(c.door->localRotation, engine::Quaternion::FromEuler({-90, 0, -133})));
      if (c.spawnSound) {
        EXPECT_FALSE(c.spawnSound->isPlaying());
      }
      break;
    default:
      FAIL();
  }
  if (c.flag) {
    // The flag is a pointer to member, applied here to the place of the stand: 0 for those in the
    // office, the drawn camera for Varnok.
    EXPECT_FALSE(office.places[static_cast<std::size_t>(place)]->*c.flag);
  }
}

INSTANTIATE_TEST_SUITE_P(RoamingEnemies, NoMoves,
                         ::testing::Values(Kind::Dominik, Kind::FatBrutan, Kind::John, Kind::Varnok),
                         KindName);

// ---- driven off from a camera place ----

class DriveOff : public CameraEnemy {};

TEST_P(DriveOff, OnTheWatchedCameraTheFigureGoesWhenTheHalfSecondLagEnds) {
  Camera c = LoadOne(5);
  Run(2.05);
  const int place = Places(c.spawnLine).at(0);
  // The lag belongs to the cameras, so the visit must be on one; five moves leave the office far
  // off.
  ASSERT_GE(place, 1);
  ToMonitor();
  Watch(place);
  c.enemy->StartLook();
  // Just past the 4 s look, so the drive-off is done but the half second has barely begun: the
  // flag is already cleared while the figure still stands behind the blanked screen. The next 0.5
  // s ends at 4.51, just past the lag.
  Run(4.01);
  ASSERT_TRUE(Logged("Look Complete"));
  EXPECT_TRUE(c.figures[static_cast<std::size_t>(place)]->activeSelf());
  EXPECT_FALSE(office.screen->activeSelf());
  if (c.flag) {
    EXPECT_FALSE(office.places[static_cast<std::size_t>(place)]->*c.flag);
  }  // at once
  Run(0.5);
  EXPECT_FALSE(c.figures[static_cast<std::size_t>(place)]->activeSelf());
  EXPECT_TRUE(office.screen->activeSelf());
  if (c.kind == Kind::PictureBrutan) {
    EXPECT_TRUE(c.pictures[static_cast<std::size_t>(place)]->activeSelf());
  }
}

// The same drive-off without ToMonitor and Watch: nobody sees the camera, so there is nothing to
// hide and the screen stays on.
TEST_P(DriveOff, AtTheArmchairTheFigureGoesAtOnceWithoutALag) {
  Camera c = LoadOne(5);
  Run(2.05);
  const int place = Places(c.spawnLine).at(0);
  c.enemy->StartLook();
  Run(4.0);
  ASSERT_TRUE(Logged("Look Complete"));
  EXPECT_FALSE(c.figures[static_cast<std::size_t>(place)]->activeSelf());
  EXPECT_TRUE(office.screen->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LeavingBehindALag, DriveOff,
                         ::testing::Values(Kind::Dominik, Kind::FatBrutan, Kind::John, Kind::Varnok,
                                           Kind::PictureBrutan),
                         KindName);

// ---- the move count starts again after a drive-off ----

class Approach : public CameraEnemy {};

// With two moves a full visit reads camera, camera, office. The enemy is driven off after one
// move, so the log should read camera, camera, then camera, camera, office, with the 0 in fifth
// place. Were the used move still counted, the office would come earlier and one of the first four
// checks would fail.
TEST_P(Approach, DriveOffResetsTheMoveCountSoTheNextVisitStartsOnTheCameras) {
  Camera c = LoadOne(2);
  ASSERT_TRUE(RunUntil([&] { return SpawnedTimes(c, 2); }, 10));  // the spawn and one move
  c.enemy->StartLook();
  // Asserted, because the lines below index five entries.
  ASSERT_TRUE(RunUntil([&] { return SpawnedTimes(c, 5); }, 30));
  const std::vector<int> places = Places(c.spawnLine);
  for (int i = 0; i < 4; ++i) EXPECT_GE(places[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_EQ(places[4], 0);
}

INSTANTIATE_TEST_SUITE_P(ToTheOffice, Approach, ::testing::Values(Kind::Dominik, Kind::John), KindName);

}  // namespace
}  // namespace enemytest
