// Camera places: watching Varnok's place counters him, and the reset empties the registry and flags.
#include "game/night/EnemyPlace.h"

#include <gtest/gtest.h>

#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

using EnemyPlaceTest = nighttest::OfficeFixture;

// The place's two methods are called directly, with no camera switch involved, so the countdowns
// come from the place alone.
TEST_F(EnemyPlaceTest, ChosenAndLeftPlacesStartVarnoksLookAndUnlookCountdowns) {
  places[2]->Active_Varnok = true;
  places[2]->ChangeEnemyPlace();
  EXPECT_TRUE(Looking(*varnok));
  places[2]->UnChangeEnemyPlace();
  EXPECT_TRUE(UnLooking(*varnok));
}

TEST_F(EnemyPlaceTest, OtherEnemiesAtAPlaceDoNotReactToItsCamera) {
  places[2]->Active_Dominik = true;
  places[2]->Active_John = true;
  places[2]->ChangeEnemyPlace();
  places[2]->UnChangeEnemyPlace();
  EXPECT_TRUE(Idle(*varnok));
  EXPECT_TRUE(Idle(*dominik));
  EXPECT_TRUE(Idle(*john));
}

TEST_F(EnemyPlaceTest, EveryPlaceAddsItsOwnResetCallback) {
  // The hub already holds the callbacks of the loaded office, so only the difference counts.
  const std::size_t before = StaticReset::OnReset().Size();
  engine::GameObject& extra = places[0]->scene().CreateObject("Extra place");
  extra.AddComponent<EnemyPlace>();
  // The callback is added in Start and not when the component is created, so a short run must pass
  // before the count.
  Run(0.02);  // Start comes before the next frame
  EXPECT_EQ(StaticReset::OnReset().Size(), before + 1);
}

TEST_F(EnemyPlaceTest, ResetEmptiesEverySlotAndStaticFlagButKeepsThePlacesOwnFlags) {
  // Any enemy will do for these three slots; they only need to hold something that the reset can
  // clear.
  EnemyPlace::scaryBrutan() = varnok;
  EnemyPlace::importantBrutan() = dominik;
  EnemyPlace::pictureBrutan() = john;
  EnemyPlace::Active_ImportantBrutan() = true;
  EnemyPlace::Active_pictureBrutan() = true;
  EnemyPlace::Active_Quorrin() = true;
  places[3]->Active_Varnok = true;
  StaticReset::Reset();
  ExpectRegistryEmpty();
  // Active_Varnok belongs to one place object, unlike the static flags above, so the reset leaves
  // it up.
  EXPECT_TRUE(places[3]->Active_Varnok);
}

}  // namespace
