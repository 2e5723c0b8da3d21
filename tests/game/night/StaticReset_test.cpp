// The reset hub: callbacks run once each, in the order added, and an empty hub does nothing.
#include "game/night/StaticReset.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

TEST(StaticResetTest, ResetWithAnEmptyListDoesNothing) {
  engine::World world;
  EXPECT_TRUE(StaticReset::OnReset().Empty());
  StaticReset::Reset();
  EXPECT_TRUE(StaticReset::OnReset().Empty());
}

TEST(StaticResetTest, RunsEveryCallbackInTheOrderAddedAndKeepsThem) {
  // The world is never named again, but the list behind OnReset() belongs to a world, so one is
  // made before the first call and each test starts with an empty list.
  engine::World world;
  std::vector<int> order;
  StaticReset::OnReset().Add(engine::Callback<>::Shared([&] { order.push_back(1); }));
  StaticReset::OnReset().Add(engine::Callback<>::Shared([&] { order.push_back(2); }));
  StaticReset::Reset();
  // The second run tells a list that is kept from one drained by the first, which would leave {1,
  // 2}.
  StaticReset::Reset();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(StaticReset::OnReset().Size(), 2u);
}

TEST(StaticResetTest, ACallbackRegisteredAgainIsListedOnce) {
  engine::World world;
  int runs = 0;
  const auto callback = engine::Callback<>::Shared([&] { ++runs; });
  // Both calls pass the same shared callback, and Register skips one that is already listed.
  StaticReset::Register(callback);
  StaticReset::Register(callback);
  StaticReset::Reset();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(StaticReset::OnReset().Size(), 1u);
}

TEST(StaticResetTest, ACallbackAddedTwiceRunsTwice) {
  engine::World world;
  int runs = 0;
  const auto callback = engine::Callback<>::Shared([&] { ++runs; });
  // Unlike Register, Add does not look for duplicates, so the callback takes two places and runs
  // reaches 2.
  StaticReset::OnReset().Add(callback);
  StaticReset::OnReset().Add(callback);
  StaticReset::Reset();
  EXPECT_EQ(runs, 2);
}

TEST(StaticResetTest, EachWorldHasItsOwnList) {
  engine::World first;
  StaticReset::OnReset().Add(engine::Callback<>::Shared([] {}));
  {
    engine::World second;
    // The newest world is the current one; when it ends, OnReset() answers for the first again.
    EXPECT_TRUE(StaticReset::OnReset().Empty());
  }
  EXPECT_EQ(StaticReset::OnReset().Size(), 1u);
}

}  // namespace
