// Tests of the world's random source: determinism, ranges and fairness.
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
namespace {

// Pins down the random source by drawing from generators with fixed seeds, so each test gives the
// same result on every run. Some tests compare two generators or exact numbers, to guard the
// replayable stream; others draw thousands of values and check bounds, spread or mean. The seed
// and the count of numbers drawn are the state a replay needs, so what a draw consumes matters as
// much as what it returns.
TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  Random a(1), b(2);
  int same = 0;
  for (int i = 0; i < 100; ++i) same += a.NextU64() == b.NextU64() ? 1 : 0;
  EXPECT_EQ(same, 0);
}

TEST(Random, SeedingAgainStartsTheSequenceOver) {
  Random r(7);
  const std::uint64_t first = r.NextU64();
  // A second draw moves the stream further on, so the match below can come only from Seed going
  // back to the start.
  r.NextU64();
  r.Seed(7);
  EXPECT_EQ(r.NextU64(), first);
}

// A recording says where a night's numbers began by the seed and the count drawn since, drawing none.
TEST(Random, TheSeedAndTheCountDrawnSinceGiveTheSameStream) {
  Random played(9);
  // Draws of several kinds are mixed because Drawn must account for whatever each of them takes
  // from the stream.
  played.Range(0, 7);
  played.Value();
  played.Range(-1000000, 1000000);
  Random replayed(played.SeedGiven());
  replayed.Skip(played.Drawn());
  // Skipped numbers count as drawn, so a replayed generator can itself be recorded and replayed
  // again.
  EXPECT_EQ(replayed.Drawn(), played.Drawn());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(replayed.NextU64(), played.NextU64());
  played.Seed(4);
  EXPECT_EQ(played.SeedGiven(), 4u);
  EXPECT_EQ(played.Drawn(), 0u);
}

// Replays and balance reports rely on these exact numbers on every machine and compiler.
TEST(Random, TheSequenceIsTheSameOnEveryMachine) {
  Random r(1);
  EXPECT_EQ(r.NextU64(), 0xB3F2AF6D0FC710C5ull);
  EXPECT_EQ(r.NextU64(), 0x853B559647364CEAull);
  EXPECT_EQ(r.NextU64(), 0x92F89756082A4514ull);
  Random ranges(12345);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(ranges.Range(0, 1000));
  // These pin how raw numbers are mapped into a range, not just the raw stream: a different
  // mapping would break replays even with the same generator.
  EXPECT_EQ(draws, (std::vector<int>{483, 998, 256, 395, 344, 396, 809, 710}));
  Random reals(99);
  EXPECT_FLOAT_EQ(reals.Range(0.0f, 100.0f), 13.0258741f);
  EXPECT_FLOAT_EQ(reals.Range(0.0f, 100.0f), 54.2384071f);
}

TEST(Random, WholeNumbersLieFromTheLowBoundUpToButNotIncludingTheHighOne) {
  Random r(3);
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[r.Range(3, 6)];
  // The size is checked first because seen[3] and its like would insert a missing key; count(6)
  // below looks without inserting.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[3], 0);
  EXPECT_GT(seen[4], 0);
  EXPECT_GT(seen[5], 0);
  EXPECT_EQ(seen.count(6), 0u);
}

struct EmptyRange {
  int a, b;
};
void PrintTo(const EmptyRange& r, std::ostream* os) {
  *os << "[" << r.a << ", " << r.b << ")";
}
class RandomEmptyRange : public ::testing::TestWithParam<EmptyRange> {};

// The low bound is the first argument, not the smaller one: Range(9, 2) gives 9. For INT_MAX and
// INT_MIN, subtracting the bounds as int would overflow.
TEST_P(RandomEmptyRange, AnEmptyOrReversedRangeGivesItsLowBound) {
  Random r(5);
  EXPECT_EQ(r.Range(GetParam().a, GetParam().b), GetParam().a);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomEmptyRange,
                         ::testing::Values(EmptyRange{4, 4}, EmptyRange{9, 2}, EmptyRange{0, 0},
                                           EmptyRange{INT_MAX, INT_MIN}));

TEST(Random, TheWidestIntegerRangeStaysInsideItsBounds) {
  Random r(11);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which does not fit in an int.
    const int v = r.Range(INT_MIN, INT_MAX);
    EXPECT_GE(v, INT_MIN);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, WholeNumberDrawsAreFair) {
  Random r(2024);
  constexpr int kDraws = 60000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[r.Range(0, 3)];
  // Each value is due 20000 times and may be off by 5 percent, so counts from 19000 to 21000 pass.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 3 * 0.05) << value;
}

TEST(Random, RealsLieWithinBothBounds) {
  Random r(8);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(0.0f, 240.0f);
    ASSERT_GE(v, 0.0f);
    // Unlike the whole-number Range, the real one may return its high bound.
    ASSERT_LE(v, 240.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 20000, 120.0, 3.0);
}

TEST(Random, AnEmptyRealRangeGivesItsLowBound) {
  Random r(8);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.Range(5.0f, 1.0f), 5.0f);
  // NaN compares false with every number, so a range ending in it counts as empty.
  EXPECT_EQ(r.Range(1.0f, std::nanf("")), 1.0f);
}

TEST(Random, ValueStaysBetweenZeroAndOne) {
  Random r(13);
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

}  // namespace
}  // namespace engine
