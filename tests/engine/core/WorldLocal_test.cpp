// Tests of per-world state: made on first use, separate per world and per thread, gone with the world.
#include "engine/core/WorldLocal.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

struct Flags {
  int value = 7;
  bool touched = false;
};

struct CountsDestruction {
  static inline int destroyed = 0;
  ~CountsDestruction() { ++destroyed; }
};

TEST(WorldLocal, StateIsDefaultConstructedOnFirstUseAndKeptAfterwards) {
  World world;
  EXPECT_EQ(WorldLocal<Flags>().value, 7);
  WorldLocal<Flags>().value = 3;
  EXPECT_EQ(WorldLocal<Flags>().value, 3);
}

TEST(WorldLocal, EveryWorldStartsClean) {
  {
    World first;
    WorldLocal<Flags>().touched = true;
  }
  World second;
  EXPECT_FALSE(WorldLocal<Flags>().touched);
}

TEST(WorldLocal, NestedWorldsHaveTheirOwnState) {
  World outer;
  WorldLocal<Flags>().value = 1;
  {
    World inner;
    EXPECT_EQ(WorldLocal<Flags>().value, 7);
    WorldLocal<Flags>().value = 2;
  }
  EXPECT_EQ(WorldLocal<Flags>().value, 1);
  EXPECT_EQ(outer.Local<Flags>().value, 1);
}

TEST(WorldLocal, StateIsDestroyedWithItsWorld) {
  CountsDestruction::destroyed = 0;
  {
    World world;
    WorldLocal<CountsDestruction>();
    EXPECT_EQ(CountsDestruction::destroyed, 0);
  }
  EXPECT_EQ(CountsDestruction::destroyed, 1);
}

struct Registry {
  int entries = 0;
};
// Reaches for other per-world state from its destructor, as a script's static cleanup might.
struct LeavesANote {
  ~LeavesANote() { ++WorldLocal<Registry>().entries; }
};

TEST(WorldLocal, ADestructorMayReachForOtherStateDuringTeardown) {
  World world;
  WorldLocal<LeavesANote>();
  WorldLocal<Registry>();
  // The world's destructor must cope with Registry being asked for after it has gone.
}

TEST(WorldLocal, WorldsOnSeparateThreadsDoNotShareState) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build has no threads";
#endif
  std::vector<int> seen(4, -1);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([i, &seen] {
      World world(static_cast<std::uint64_t>(i));
      for (int k = 0; k < 1000; ++k) ++WorldLocal<Flags>().value;
      seen[static_cast<std::size_t>(i)] = WorldLocal<Flags>().value;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(seen, (std::vector<int>(4, 1007)));
}

}  // namespace
}  // namespace engine
