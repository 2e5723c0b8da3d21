// The continue offer: its allowance, hiding when spent, the lucky button's even draw and a night reload.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/services/Random.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/RandomOfferButton.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

// The scene builder reads allowance, countGranted and linked while the night loads, so a test sets
// them before Open; a later change waits for the next Open. The counters belong to the fixture and
// keep adding up across reloads.
class ContinueOfferTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    menu.Register("Night", [this](engine::Scene& scene) {
      // Each load points offerObject, offer and lucky at the new scene's objects, so copies taken
      // before a reload must not be used after it.
      offerObject = &scene.CreateObject("Continue");
      offer = &offerObject->AddComponent<ContinueOffer>();
      offer->CountContinueMax = allowance;
      if (countGranted) offer->Activate.AddListener([this] { ++granted; });
      lucky = &scene.CreateObject("Lucky").AddComponent<RandomOfferButton>();
      if (linked) lucky->continueOffer = offer;
      lucky->Default.AddListener([this] { ++defaults; });
    });
  }
  void Open() { world.scenes().LoadNow("Night"); }

  // Puts the world's random source where its next float draw in [0, 100] meets `wanted`.
  void NextDrawIs(bool (*wanted)(float)) {
    // The search runs on a copy, leaving the world's source untouched until a draw matches. It has
    // no limit, so a condition that no draw can meet would loop forever.
    engine::Random probe = world.random();
    for (;;) {
      const engine::Random before = probe;
      if (wanted(probe.Range(0.0f, 100.0f))) {
        // Restoring the state from before the match makes the button's own draw repeat that value.
        // Another draw in between would use it up, so call this right before the press.
        world.random() = before;
        return;
      }
    }
  }

  int allowance = 2;
  bool countGranted = true;
  bool linked = true;
  engine::GameObject* offerObject = nullptr;
  ContinueOffer* offer = nullptr;
  RandomOfferButton* lucky = nullptr;
  int granted = 0;
  int defaults = 0;
};

TEST_F(ContinueOfferTest, AnAllowanceOfTwoGrantsTwoContinuesAndTheThirdPressHidesTheButton) {
  Open();
  offer->OfferContinue();
  offer->OfferContinue();
  EXPECT_EQ(granted, 2);
  EXPECT_TRUE(offerObject->activeSelf());
  offer->OfferContinue();
  EXPECT_EQ(granted, 2);
  EXPECT_FALSE(offerObject->activeSelf());
  offer->OfferContinue();
  EXPECT_EQ(granted, 2);
}

TEST_F(ContinueOfferTest, AnAllowanceOfZeroOrLessHidesTheButtonAtTheFirstPress) {
  for (const int max : {0, -3}) {
    allowance = max;
    // The counter outlives the reload, so each round clears it.
    granted = 0;
    Open();
    offer->OfferContinue();
    EXPECT_EQ(granted, 0) << max;
    EXPECT_FALSE(offerObject->activeSelf()) << max;
  }
}

TEST_F(ContinueOfferTest, AnEmptyActivateStillUsesUpTheAllowance) {
  countGranted = false;
  Open();
  offer->OfferContinue();
  offer->OfferContinue();
  EXPECT_TRUE(offerObject->activeSelf());
  offer->OfferContinue();
  EXPECT_FALSE(offerObject->activeSelf());
}

// The offer is the one count of the night's continues: what a grant does (the spare continue, the kill
// screen's allowance) reads it with that grant already counted.
TEST_F(ContinueOfferTest, WhatAGrantDoesReadsTheCountWithThatGrantInIt) {
  countGranted = false;
  Open();
  std::vector<std::pair<int, int>> seen;  // granted, left
  offer->Activate.AddListener([this, &seen] { seen.emplace_back(offer->Granted(), offer->Left()); });
  EXPECT_EQ(offer->Left(), 2);
  for (int i = 0; i < 3; ++i) offer->OfferContinue();
  // From an allowance of 2, the first press leaves 1 and the second 0; the third runs no listener,
  // hence two pairs.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
  EXPECT_EQ(offer->Granted(), 2) << "the press that hides the button grants nothing";
  EXPECT_EQ(offer->Left(), 0);
}

TEST_F(ContinueOfferTest, ANightReloadRestoresTheFullAllowance) {
  Open();
  for (int i = 0; i < 3; ++i) offer->OfferContinue();
  EXPECT_FALSE(offerObject->activeSelf());
  Open();
  EXPECT_TRUE(offerObject->activeSelf());
  offer->OfferContinue();
  offer->OfferContinue();
  // Two grants before the reload and two after it.
  EXPECT_EQ(granted, 4);
  EXPECT_TRUE(offerObject->activeSelf());
}

TEST(RandomOfferButtonDrawTest, FiftyAndBelowWinAndAboveFiftyLoses) {
  struct Case {
    float draw;
    bool wins;
  };
  // Floats near 50 lie about 0.000004 apart, so 50.00001f stays above 50 instead of rounding to
  // it.
  for (const Case c : {Case{0.0f, true}, Case{49.9f, true}, Case{50.0f, true}, Case{50.00001f, false},
                       Case{100.0f, false}}) {
    EXPECT_EQ(RandomOfferButton::Wins(c.draw), c.wins) << c.draw;
  }
}

TEST_F(ContinueOfferTest, ADrawOfExactlyFiftyTakesTheContinue) {
  Open();
  NextDrawIs([](float r) { return r == 50.0f; });
  lucky->EventReturn();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(defaults, 0);
}

TEST_F(ContinueOfferTest, ADrawAboveFiftyRunsTheDefault) {
  Open();
  NextDrawIs([](float r) { return r > 50.0f; });
  lucky->EventReturn();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(defaults, 1);
}

TEST_F(ContinueOfferTest, AWinningDrawOnAUsedUpOfferHidesItAndRunsNeitherList) {
  allowance = 1;
  Open();
  // Spends the only continue, so the winning draw below becomes the press that hides the button.
  offer->OfferContinue();
  NextDrawIs([](float r) { return r <= 50.0f; });
  lucky->EventReturn();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(defaults, 0);
  EXPECT_FALSE(offerObject->activeSelf());
  NextDrawIs([](float r) { return r > 50.0f; });
  lucky->EventReturn();
  EXPECT_EQ(defaults, 1);
}

TEST_F(ContinueOfferTest, AWinningDrawWithNoLinkedOfferDoesNothingButSaySo) {
  linked = false;
  Open();
  // The draw has to win, because a losing one runs Default and never needs the link.
  NextDrawIs([](float r) { return r <= 50.0f; });
  lucky->EventReturn();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(defaults, 0);
  EXPECT_TRUE(menu.Logged("RandomOfferButton: no continue offer is linked; the winning press does nothing"));
}

TEST_F(ContinueOfferTest, TheLuckyButtonWinsAboutHalfOfItsPresses) {
  // Far more than 2000 presses can spend; a win on a spent offer would count in neither total and
  // break the sum below.
  allowance = 1'000'000;
  Open();
  for (int i = 0; i < 2000; ++i) lucky->EventReturn();
  EXPECT_EQ(granted + defaults, 2000);
  // The standard deviation for 2000 even draws is about 22, so 120 allows more than five of them.
  EXPECT_NEAR(granted, 1000, 120);
}

}  // namespace
