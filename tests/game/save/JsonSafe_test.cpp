// The save store: insertion order, first-match rules for duplicated keys, exact keys, miss lines.
#include "game/save/JsonSafe.h"

#include <gtest/gtest.h>

#include "tests/game/save/SaveTestSupport.h"

using Core::JsonSafe;
using Core::Key;

namespace {

// A miss line is this text with the key added at its end, so a lookup of "nothing" must log a line
// ending in "Key: nothing".
const std::string kGetMiss = "(<color=red>Error!</color>) Key not found -> GetSafe. Key: ";
const std::string kDeleteMiss = "(<color=red>Error!</color>) Key not found -> DeleteKey. Key: ";

// Returns the records by value, so each call is a snapshot in store order that later writes do not
// change.
std::vector<Key> Store() {
  return JsonSafe::Item::Saving_Str();
}

TEST(JsonSafe, StartsEmptyInEveryWorld) {
  {
    // The inner scope ends this world before the next one starts, so a record that outlived its
    // world would show up in the second.
    engine::World world;
    JsonSafe::Safe("a", "1");
  }
  engine::World world;
  EXPECT_TRUE(Store().empty());
}

TEST(JsonSafe, NewNamesAreAppendedAndRewritesKeepTheirPlace) {
  engine::World world;
  JsonSafe::Safe("a", "1");
  JsonSafe::Safe("b", "2");
  JsonSafe::Safe("c", "3");
  // Rewriting "a" must change its value in place; removing and appending it would leave the order
  // b, c, a.
  JsonSafe::Safe("a", "9");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "9"}, {"b", "2"}, {"c", "3"}}));
}

TEST(JsonSafe, DeletingClosesTheGap) {
  engine::World world;
  JsonSafe::Safe("a", "1");
  JsonSafe::Safe("b", "2");
  JsonSafe::Safe("c", "3");
  JsonSafe::DeleteKey("b");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}, {"c", "3"}}));
  EXPECT_EQ(JsonSafe::GetSafe("c"), "3");
  // A deleted name keeps no claim to its old position, so "b" comes back after "c".
  JsonSafe::Safe("b", "4");
  EXPECT_EQ(Store().back(), (Key{"b", "4"}));
}

TEST(JsonSafe, WithDuplicatedKeysEveryOperationActsOnTheFirst) {
  engine::World world;
  // Replace is the way to get two "x" records here, because Safe on an existing key rewrites the
  // first one instead of adding another.
  JsonSafe::Item::Replace({{"x", "first"}, {"y", "other"}, {"x", "second"}});
  EXPECT_EQ(JsonSafe::GetSafe("x"), "first");
  JsonSafe::Safe("x", "changed");
  EXPECT_EQ(Store(), (std::vector<Key>{{"x", "changed"}, {"y", "other"}, {"x", "second"}}));
  // Only the first "x" goes, which uncovers the second: the key still exists afterwards and now
  // reads "second".
  JsonSafe::DeleteKey("x");
  EXPECT_EQ(Store(), (std::vector<Key>{{"y", "other"}, {"x", "second"}}));
  EXPECT_EQ(JsonSafe::GetSafe("x"), "second");
  EXPECT_TRUE(JsonSafe::HasKey("x"));
}

TEST(JsonSafe, KeysDifferingInLetterCaseAreDifferentKeys) {
  engine::World world;
  JsonSafe::Safe("Key", "upper");
  JsonSafe::Safe("key", "lower");
  EXPECT_EQ(JsonSafe::GetSafe("Key"), "upper");
  EXPECT_EQ(JsonSafe::GetSafe("key"), "lower");
  EXPECT_FALSE(JsonSafe::HasKey("KEY"));
  EXPECT_FALSE(JsonSafe::HasKey("key "));
}

TEST(JsonSafe, GetSafeOfAMissingKeyReturnsEmptyAndLogsTheKey) {
  savetest::SaveWorld w;
  EXPECT_EQ(JsonSafe::GetSafe("nothing"), "");
  EXPECT_TRUE(w.Logged(kGetMiss + "nothing"));
  // The assertion stops the test on an empty log, since back() on an empty vector is undefined.
  ASSERT_FALSE(w.world.log().Lines().empty());
  // A missing key is reported as information, not as an error.
  EXPECT_EQ(w.world.log().Lines().back().level, engine::LogLevel::Info);
}

TEST(JsonSafe, DeleteKeyOfAMissingKeyLogsAndRemovesNothing) {
  savetest::SaveWorld w;
  JsonSafe::Safe("a", "1");
  JsonSafe::DeleteKey("b");
  EXPECT_TRUE(w.Logged(kDeleteMiss + "b"));
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}}));
}

TEST(JsonSafe, HasKeyAndSafeNeverLog) {
  savetest::SaveWorld w;
  JsonSafe::Safe("a", "1");
  JsonSafe::Safe("a", "2");
  EXPECT_TRUE(JsonSafe::HasKey("a"));
  EXPECT_FALSE(JsonSafe::HasKey("b"));
  EXPECT_TRUE(w.world.log().Lines().empty());
}

TEST(JsonSafe, AReplacedStoreIsTheLoadedListWhole) {
  engine::World world;
  JsonSafe::Safe("kept?", "no");
  // Replace discards what was there and keeps the given order, b before a, without merging or
  // sorting.
  JsonSafe::Item::Replace({{"b", "2"}, {"a", "1"}});
  EXPECT_EQ(Store(), (std::vector<Key>{{"b", "2"}, {"a", "1"}}));
  EXPECT_FALSE(JsonSafe::HasKey("kept?"));
}

TEST(JsonSafe, EmptyKeysAndValuesAreOrdinaryRecords) {
  engine::World world;
  JsonSafe::Safe("", "");
  // HasKey is what proves the record exists: GetSafe returns an empty string both for a stored
  // empty value and for a missing key.
  EXPECT_TRUE(JsonSafe::HasKey(""));
  EXPECT_EQ(JsonSafe::GetSafe(""), "");
  EXPECT_EQ(Store().size(), 1u);
}

}  // namespace
