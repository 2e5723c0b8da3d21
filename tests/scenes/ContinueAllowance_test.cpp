// The kill screen offers a continue, and a try of luck, only while the night still grants one.
#include "scenes/ContinueAllowance.h"

#include <gtest/gtest.h>

#include "game/menu/SupplyDrop.h"
#include "game/night/KillerManager.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/CoinToss.h"
#include "tests/scenes/NightWorld.h"

namespace {

bool Offered(NightWorld& night, PlayerAction::Kind kind) {
  return night.actions.CanPerform(PlayerAction{kind});
}

void Kill(NightWorld& night) {
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  ASSERT_EQ(night.Look().killer, present::EnemyKind::Varnok);
}

// A night that grants `allowance` continues, plus the spare one when `spare`.
void Start(NightWorld& night, int allowance, bool spare) {
  NightConfig config = NightWorld::Alone("Night1", "Varnok", 600);
  config.CountContinueMax = allowance;
  if (spare) PlayerPrefsSafe::SetInt(SupplyDrop::kSpare, 1);
  night.LoadConfig(config);
  night.Advance(0.1);
}

TEST(ContinueAllowance, EveryKillWithAContinueLeftOffersOneAndTheKillAfterTheLastOffersNeitherButton) {
  const struct {
    int allowance;
    bool spare;
    int continues;
  } cases[] = {{3, false, 3}, {2, true, 3}, {0, false, 0}, {0, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.allowance << " continues, spare " << c.spare);
    NightWorld night;
    Start(night, c.allowance, c.spare);
    for (int i = 0; i < c.continues; ++i) {
      Kill(night);
      ASSERT_TRUE(Offered(night, PlayerAction::Kind::Lucky));
      ASSERT_TRUE(night.actions.Continue()) << "continue " << i + 1;
      EXPECT_EQ(night.Look().killer, present::EnemyKind::None);
      night.Advance(6);  // past the safe mode
    }
    Kill(night);
    EXPECT_FALSE(Offered(night, PlayerAction::Kind::Continue));
    EXPECT_FALSE(Offered(night, PlayerAction::Kind::Lucky));
    EXPECT_TRUE(Offered(night, PlayerAction::Kind::Reload)) << "the ways out stay";
  }
}

// A won try is a continue of its own, the allowance's is still there after it; a lost one takes only the
// try away. Either way the try is spent: the night's lucky continues are one.
TEST(ContinueAllowance, TryYourLuckWinsAContinueOfItsOwnOrLeavesTheAllowanceForTheContinueButton) {
  bool won = false, lost = false;
  for (std::uint64_t seed = 1; seed <= 12 && !(won && lost); ++seed) {
    NightWorld night(seed);
    Start(night, 1, false);
    Kill(night);
    ASSERT_TRUE(night.actions.Lucky());
    night.Advance(CoinToss::kSpinSeconds + 0.1);  // the coin lands
    if (night.Look().killer == present::EnemyKind::None) {
      won = true;
      night.Advance(6);
      Kill(night);
      EXPECT_FALSE(Offered(night, PlayerAction::Kind::Lucky)) << "seed " << seed;
      ASSERT_TRUE(night.actions.Continue()) << "the allowance's continue is still there, seed " << seed;
    } else {
      lost = true;
      EXPECT_FALSE(Offered(night, PlayerAction::Kind::Lucky)) << "seed " << seed;
      ASSERT_TRUE(night.actions.Continue()) << "seed " << seed;
    }
    night.Advance(6);
    Kill(night);
    EXPECT_FALSE(Offered(night, PlayerAction::Kind::Continue)) << "seed " << seed;
    EXPECT_FALSE(Offered(night, PlayerAction::Kind::Lucky)) << "seed " << seed;
  }
  EXPECT_TRUE(won && lost) << "both draws came up";
}

}  // namespace
