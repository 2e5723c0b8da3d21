// PictureBrutan: its figure takes the place of a plain picture on one camera and jumps to another later.
#include "game/enemies/PictureBrutan.h"

#include <gtest/gtest.h>

#include "OfficeFixture.h"

namespace enemytest {
namespace {

// Drives PictureBrutan on the fixture's stepped clock and checks which figure and which plain
// picture are active at each place. A scene is loaded, time runs just past his 2 s delay, the
// drawn place is read back from the spawn log line, and a countdown is then started by hand.
// Figures and pictures share one index, so a place's figure and its picture must swap together.
class PictureBrutanTest : public OfficeFixture {
 public:
  void LoadPicture() {
    Load([&](engine::Scene& scene) {
      figures = Objects(scene, "Picture figure", kPlaces);
      pictures = Objects(scene, "Plain picture", kPlaces, true);
      // Starts with the picture at place 0 hidden, so the first spawn can be seen to turn it back
      // on.
      pictures[0]->SetActive(false);
      picture = &AddEnemy<PictureBrutan>(scene, "PictureBrutan");
      picture->BrutOnCameras = figures;
      picture->BrutOnCamerasOrig = pictures;
    });
  }

  PictureBrutan* picture = nullptr;
  std::vector<engine::GameObject*> figures;
  std::vector<engine::GameObject*> pictures;
};

TEST_F(PictureBrutanTest, ItsFirstSpawnShowsThePictureAtPlaceZeroAndReplacesThePictureAtTheDrawnPlace) {
  LoadPicture();
  Run(2.05);
  const std::vector<int> places = Places("Spawn pictureBrut on ");
  ASSERT_EQ(places.size(), 1u);
  const auto place = static_cast<std::size_t>(places[0]);
  // Place 0 must be on while the drawn place is off, so the draw cannot have given 0.
  EXPECT_TRUE(pictures[0]->activeSelf());
  EXPECT_FALSE(pictures[place]->activeSelf());
  EXPECT_EQ(Shown(figures), places[0]);
  EXPECT_TRUE(EnemyPlace::Active_pictureBrutan());
  // Spawning starts neither countdown, which is why the other tests call StartLook or StartUnLook
  // themselves.
  EXPECT_FALSE(picture->lookCountdown().IsPlaying());
  EXPECT_FALSE(picture->unlookCountdown().IsPlaying());
}

TEST_F(PictureBrutanTest, AfterAnUnlookRunOutItStaysThroughTheWholeNewDelayThenJumps) {
  LoadPicture();
  Run(2.05);
  const auto first = static_cast<std::size_t>(Places("Spawn pictureBrut on ").at(0));
  picture->StartUnLook();
  Run(3.0 + 1.95);  // runs out at 5.05; the jump comes at 7.05
  EXPECT_TRUE(Logged("UnLook Complete"));
  EXPECT_FALSE(Logged("Kill"));
  EXPECT_TRUE(figures[first]->activeSelf());
  EXPECT_FALSE(pictures[first]->activeSelf());
  EXPECT_EQ(Places("Spawn pictureBrut on ").size(), 1u);
  // Crosses from 7.00 to 7.10, past the jump at 7.05: the 3 s unlook ended at 5.05 and the new
  // delay adds 2 s.
  Run(0.1);
  const std::vector<int> places = Places("Spawn pictureBrut on ");
  ASSERT_EQ(places.size(), 2u);
  const auto second = static_cast<std::size_t>(places[1]);
  EXPECT_NE(second, first);
  EXPECT_FALSE(figures[first]->activeSelf());
  EXPECT_TRUE(pictures[first]->activeSelf());
  EXPECT_TRUE(figures[second]->activeSelf());
  EXPECT_FALSE(pictures[second]->activeSelf());
}

TEST_F(PictureBrutanTest, DrivenOffItClearsItsFlagAtOnceAndPutsThePlainPictureBack) {
  LoadPicture();
  Run(2.05);
  const auto place = static_cast<std::size_t>(Places("Spawn pictureBrut on ").at(0));
  ToMonitor();
  Watch(static_cast<int>(place));
  picture->StartLook();
  Run(4.01);
  ASSERT_TRUE(Logged("Kill"));
  // The flag drops as soon as the 4 s look ends at 6.05, while the figure and picture swap back
  // only after the lag.
  EXPECT_FALSE(EnemyPlace::Active_pictureBrutan());
  EXPECT_TRUE(figures[place]->activeSelf());  // until the lag ends
  Run(0.5);
  EXPECT_FALSE(figures[place]->activeSelf());
  EXPECT_TRUE(pictures[place]->activeSelf());
}

}  // namespace
}  // namespace enemytest
