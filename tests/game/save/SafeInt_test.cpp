// SafeInt: the held value survives while its stored form depends on a random mask.
#include "game/save/SafeInt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/core/World.h"

namespace {

// Reads one of the two integers inside a SafeInt by copying its bytes, as the tests need the
// stored form and not the converted value. Index 0 is the masked value and index 1 its mask; the
// size check stops the build if a field is added.
std::int32_t StoredField(const SafeInt& s, int index) {
  std::int32_t fields[2];
  static_assert(sizeof(SafeInt) == sizeof(fields));
  std::memcpy(fields, &s, sizeof fields);
  return fields[index];
}

TEST(SafeInt, HoldsItsValueThroughConversionsBothWays) {
  engine::World world;
  SafeInt a = 42;
  std::int32_t b = a;
  EXPECT_EQ(b, 42);
  SafeInt negative(-7);
  EXPECT_EQ(static_cast<std::int32_t>(negative) + 1, -6);
  // The lowest integer has no positive counterpart, so it would show a mask that relied on
  // negation or on sums that overflow.
  EXPECT_EQ(SafeInt(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
}

TEST(SafeInt, KeepsTheValueMaskedWithAMaskInItsRange) {
  engine::World world;
  for (int i = 0; i < 200; ++i) {
    SafeInt s(i);
    const std::int32_t value = StoredField(s, 0);
    const std::int32_t mask = StoredField(s, 1);
    EXPECT_GE(mask, -536870912);
    // The upper bound is exclusive, so the largest mask allowed is 536870910.
    EXPECT_LT(mask, 536870911);
    // A second exclusive-or with the same mask undoes the first, whatever the mask is.
    EXPECT_EQ(value ^ mask, i);
  }
}

TEST(SafeInt, DrawsItsMaskFromTheWorldsRandomSource) {
  std::int32_t first = 0, second = 0;
  {
    // The inner scope ends this world before the next begins, so both start from seed 99 and the
    // first mask drawn must be equal.
    engine::World world(99);
    first = StoredField(SafeInt(5), 1);
  }
  {
    engine::World world(99);
    second = StoredField(SafeInt(5), 1);
  }
  EXPECT_EQ(first, second);
  engine::World world(99);
  std::set<std::int32_t> masks;
  for (int i = 0; i < 20; ++i) masks.insert(StoredField(SafeInt(5), 1));
  // Random masks may repeat, so the test asks for more than one distinct mask and not for 20.
  EXPECT_GT(masks.size(), 1u);
}

TEST(SafeInt, EqualsComparesTheHeldValue) {
  engine::World world;
  SafeInt s(10);
  EXPECT_TRUE(s.Equals(10));
  EXPECT_FALSE(s.Equals(11));
}

TEST(SafeInt, TheHashCodeDependsOnTheMask) {
  engine::World world;
  std::set<std::int32_t> hashes;
  for (int i = 0; i < 20; ++i) hashes.insert(SafeInt(3).GetHashCode());
  // Equal values can have different hash codes, so the code cannot serve to find a SafeInt by its
  // value.
  EXPECT_GT(hashes.size(), 1u);
}

TEST(SafeInt, ToStringIsTheDecimalValue) {
  engine::World world;
  EXPECT_EQ(SafeInt(-15).ToString(), "-15");
  EXPECT_EQ(SafeInt(0).ToString(), "0");
}

TEST(SafeInt, WorksOutsideAnyWorld) {
  // No world exists here to supply a random source; construction must still work and the value
  // must survive whatever mask is used.
  SafeInt s(123);
  EXPECT_EQ(static_cast<std::int32_t>(s), 123);
}

}  // namespace
