// Try your luck as a coin toss: the coin spins before the draw, lands on what the draw gave and says so,
// and draws nothing once the player has gone on without it.
#include "scenes/CoinToss.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/night/KillerManager.h"
#include "scenes/ContinueAllowance.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present_test::StillNightScene;

// Each test builds a Toss, whose constructor seeds the world's random source before the kill, so a
// seed fixes the draw, and then lets 0.6 s pass for the kill screen to come up. The tests toss the
// coin through the scene's player actions, move simulated time on and read the outcome from what
// is shown. A kill panel still up after the landing means tails, a panel gone means heads.
struct Toss {
  explicit Toss(std::uint64_t seed) {
    scene.night.world.random().Seed(seed);
    KillerManager::singleton()->Kill(Enemies::Enemy::Entity);
    scene.night.Advance(0.6);
  }
  bool KillScreenUp() { return KillerManager::singleton()->gamePanelActive; }
  bool Shown(const char* name) { return scene.Object(name).activeInHierarchy(); }
  std::string Said() { return scene.Object("CoinResult").GetComponent<engine::Text>()->text; }

  StillNightScene scene;
};

TEST(CoinToss, SpinsWithTheKillScreenUpThenLandsOnWhatTheDrawGaveAndSaysSo) {
  int heads = 0, tails = 0;
  // Every seed gets a scene of its own. The two counts after the loop fail if all six seeds fall
  // on the same side.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Toss toss(seed);
    ASSERT_TRUE(toss.scene.night.actions.Lucky());
    const float width = toss.scene.Object("CoinFace").GetComponent<engine::UiRect>()->size.x;
    toss.scene.night.Advance(0.4);
    EXPECT_TRUE(toss.KillScreenUp()) << "nothing is drawn while the coin is in the air";
    EXPECT_TRUE(toss.Shown("CoinFace"));
    EXPECT_FALSE(toss.Shown("CoinResult"));
    EXPECT_LT(toss.scene.Object("CoinFace").GetComponent<engine::UiRect>()->size.x, width) << "it turns";
    // This makes 0.9 s since the toss, by which time the coin must have landed.
    toss.scene.night.Advance(0.5);
    ASSERT_TRUE(toss.Shown("CoinResult")) << "seed " << seed;
    if (toss.KillScreenUp()) {
      ++tails;
      EXPECT_EQ(toss.Said(), "Tails: the try is gone") << "seed " << seed;
      EXPECT_FALSE(toss.Shown("LuckyButton"));
    } else {
      ++heads;
      EXPECT_EQ(toss.Said(), "Heads: a continue") << "seed " << seed;
    }
    toss.scene.night.Advance(CoinToss::kShownSeconds);
    EXPECT_FALSE(toss.Shown("CoinFace")) << "the coin goes after a moment";
  }
  EXPECT_GT(heads, 0) << "the seeds toss both sides";
  EXPECT_GT(tails, 0) << "the seeds toss both sides";
}

TEST(CoinToss, ACoinStillInTheAirWhenThePlayerContinuesDrawsNothing) {
  Toss toss(1);
  ASSERT_TRUE(toss.scene.night.actions.Lucky());
  ASSERT_TRUE(toss.scene.night.actions.Continue());
  // Longer than the 0.9 s within which a coin left alone lands, so a draw still pending would have
  // shown itself.
  toss.scene.night.Advance(1.0);
  EXPECT_FALSE(toss.Shown("CoinFace"));
  EXPECT_EQ(toss.scene.Object("Continues").GetComponent<ContinueAllowance>()->Left(), 1)
      << "the still night's two continues less the one taken";
  // activeSelf reads the button's own flag, where Shown would also turn false for an inactive
  // parent.
  EXPECT_TRUE(toss.scene.Object("LuckyButton").activeSelf()) << "no try lost either";
}

}  // namespace
