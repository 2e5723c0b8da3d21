// Booleans, 64-bit integers, typed array blocks and single vectors of the extended preferences.
#include "game/save/PlayerPrefsSafeX.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/save/Base64.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JsonSafe;
using engine::Color;
using engine::Quaternion;
using engine::Vec2;
using engine::Vec3;

namespace {

// What the store holds for a name, unmasked.
std::string StoredText(const std::string& key) {
  // Follows the storage path backwards: the name is hashed to find the record, and the value found
  // there is decrypted to the text that was set.
  return PlayerPrefsSafe::Decrypt(JsonSafe::GetSafe(PlayerPrefsSafe::StringHash(key)));
}

// Stores the text through the ordinary string setter, so the array readers find it masked as usual
// and only its content is unusual. This lets tests present blocks that the array setters would not
// write.
void PlantText(const std::string& key, const std::string& text) {
  PlayerPrefsSafe::SetString(key, text);
}

// GoogleTest builds a new fixture for each test, so each starts with its own world and log.
// LastLevel needs at least one logged line, because it takes back() of the list.
class PrefsX : public ::testing::Test {
 protected:
  bool Logged(const std::string& text) { return w.Logged(text); }
  engine::LogLevel LastLevel() { return w.world.log().Lines().back().level; }
  std::size_t Lines() { return w.world.log().Lines().size(); }
  savetest::SaveWorld w;
};

TEST_F(PrefsX, BooleansAreIntegersOneAndZero) {
  EXPECT_TRUE(PlayerPrefsSafeX::SetBool("GameWin", true));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin"), 1);
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("GameWin"));
  PlayerPrefsSafeX::SetBool("GameWin", false);
  // The default of 5 separates a stored 0 from a missing value, which would give 5.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin", 5), 0);
}

TEST_F(PrefsX, GetBoolWithDefaultTrueIsTrueForANameNeverStoredAndOnlyOneIsTrue) {
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("never", true));
  EXPECT_FALSE(PlayerPrefsSafeX::GetBool("never"));
  // The stored value must equal 1 to count as true. A stored 2 is false, and the true default does
  // not help because the name exists.
  PlayerPrefsSafe::SetInt("two", 2);
  EXPECT_FALSE(PlayerPrefsSafeX::GetBool("two", true));
}

TEST_F(PrefsX, LongsAreTwoIntegerHalvesLowFirst) {
  // The low half 0x9ABCDEF0 has its top bit set and is negative as a 32-bit integer. Joining the
  // halves must not let that sign spread into the high half.
  const std::int64_t value = 0x123456789ABCDEF0LL;
  PlayerPrefsSafeX::SetLong("big", value);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("big_lowBits"), static_cast<std::int32_t>(0x9ABCDEF0u));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("big_highBits"), 0x12345678);
  // The first record belongs to the low half, so the order in which the two halves are written is
  // visible in the store.
  EXPECT_EQ(JsonSafe::Item::Saving_Str()[0].key, PlayerPrefsSafe::StringHash("big_lowBits"));
  EXPECT_EQ(PlayerPrefsSafeX::GetLong("big"), value);
  // These values cover the edges of the split: -1 has all bits set in both halves, while the
  // minimum has a low half of 0 and only the top bit set in the high half. The default of 17 would
  // show up if a half failed to read.
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max()}) {
    PlayerPrefsSafeX::SetLong("big", v);
    EXPECT_EQ(PlayerPrefsSafeX::GetLong("big", 17), v);
  }
}

TEST_F(PrefsX, ALongNeverStoredIsTheDefaultExactly) {
  // This default does not fit in 32 bits, so it too is right only if both of its halves survive:
  // 0xFFFFFFFE high and 0xD5FA0E00 low.
  EXPECT_EQ(PlayerPrefsSafeX::GetLong("never", -5000000000LL), -5000000000LL);
  EXPECT_EQ(PlayerPrefsSafeX::GetLong("never"), 0);
}

TEST_F(PrefsX, EachHalfOfALongFallsBackToItsOwnHalfOfTheDefault) {
  PlayerPrefsSafeX::SetLong("t", 0x0000000500000007LL);
  // Overwriting the underscore-prefixed record of the high half makes that half unreadable while
  // the low half stays intact. The result takes 9 from the default's high half and keeps the
  // stored 7 in the low half.
  JsonSafe::Safe(PlayerPrefsSafe::StringHash("_t_highBits"), "12345");
  EXPECT_EQ(PlayerPrefsSafeX::GetLong("t", 0x0000000900000001LL), 0x0000000900000007LL);
}

// The worked examples of the block format, before masking and as the store holds them.
TEST_F(PrefsX, BlocksMatchTheirKnownTexts) {
  EXPECT_EQ(ArrayCodec::EncodeNumeric(std::vector<float>{}), "AA==");
  // A numeric block is one type byte followed by the elements, so two 32-bit integers take nine
  // bytes, or twelve Base64 characters without padding.
  EXPECT_EQ(ArrayCodec::EncodeNumeric(std::vector<std::int32_t>{1, -2}), "AQEAAAD+////");
  EXPECT_EQ(ArrayCodec::EncodeBools({true, false, true}), "AgMAAAAF");
  // Before the bar stands the Base64 of the type byte and one length per string, here 2 and 1;
  // after it the strings follow with nothing between them.
  EXPECT_EQ(ArrayCodec::EncodeStrings({"ab", "c"}).text, "AwIB|abc");
  EXPECT_EQ(ArrayCodec::EncodeStrings({}).text, "Aw==|");

  // The same arrays go through the public setters here, to show that the store holds exactly the
  // encoder's text once it is unmasked.
  PlayerPrefsSafeX::SetFloatArray("f", {});
  PlayerPrefsSafeX::SetIntArray("i", {1, -2});
  PlayerPrefsSafeX::SetBoolArray("b", {true, false, true});
  PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{"ab", "c"});
  PlayerPrefsSafeX::SetStringArray("e", std::vector<std::string>{});
  EXPECT_EQ(StoredText("f"), "AA==");
  EXPECT_EQ(StoredText("i"), "AQEAAAD+////");
  EXPECT_EQ(StoredText("b"), "AgMAAAAF");
  EXPECT_EQ(StoredText("s"), "AwIB|abc");
  EXPECT_EQ(StoredText("e"), "Aw==|");
  // An array is stored without a companion record under the underscore-prefixed name.
  EXPECT_FALSE(JsonSafe::HasKey(PlayerPrefsSafe::StringHash("_i")));
}

TEST_F(PrefsX, NumericArraysRoundTripInOrder) {
  EXPECT_TRUE(PlayerPrefsSafeX::SetFloatArray("f", {1.5f, -0.0f, 3e38f}));
  EXPECT_EQ(PlayerPrefsSafeX::GetFloatArray("f"), (std::vector<float>{1.5f, -0.0f, 3e38f}));
  PlayerPrefsSafeX::SetIntArray("i", {std::numeric_limits<std::int32_t>::min(), 0, 7});
  EXPECT_EQ(PlayerPrefsSafeX::GetIntArray("i"),
            (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 0, 7}));
  PlayerPrefsSafeX::SetDoubleArray("d", {0.1, -1e300});
  EXPECT_EQ(PlayerPrefsSafeX::GetDoubleArray("d"), (std::vector<double>{0.1, -1e300}));
  PlayerPrefsSafeX::SetVector2Array("v2", {{1, 2}, {3, 4}});
  EXPECT_EQ(PlayerPrefsSafeX::GetVector2Array("v2"), (std::vector<Vec2>{{1, 2}, {3, 4}}));
  PlayerPrefsSafeX::SetVector3Array("v3", {{1, 2, 3}});
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3Array("v3"), (std::vector<Vec3>{{1, 2, 3}}));
  PlayerPrefsSafeX::SetColorArray("c", {{0.1f, 0.2f, 0.3f, 0.4f}});
  EXPECT_EQ(PlayerPrefsSafeX::GetColorArray("c"), (std::vector<Color>{{0.1f, 0.2f, 0.3f, 0.4f}}));
  PlayerPrefsSafeX::SetQuaternionArray("q", {{0, 0, 0, 1}, {1, 2, 3, 4}});
  const auto q = PlayerPrefsSafeX::GetQuaternionArray("q");
  ASSERT_EQ(q.size(), 2u);
  // The second element is checked at its first and last component, which would be wrong if the
  // four floats were reordered or the stride were off.
  EXPECT_EQ(q[1].x, 1);
  EXPECT_EQ(q[1].w, 4);
}

TEST_F(PrefsX, ComponentsAreLaidOutInTheirOrderLeastSignificantByteFirst) {
  PlayerPrefsSafeX::SetVector2Array("v", {{1.0f, -2.0f}});
  auto bytes = Base64::Decode(StoredText("v"));
  ASSERT_TRUE(bytes);
  // The leading 4 is the type byte of a Vector2 array. Then 1.0f is 0x3F800000 and -2.0f is
  // 0xC0000000, both with the lowest byte first.
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{4, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
  PlayerPrefsSafeX::SetDoubleArray("d", {1.0});
  EXPECT_EQ(*Base64::Decode(StoredText("d")), (std::vector<std::uint8_t>{8, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST_F(PrefsX, EmptyArraysOfEveryNumericTypeReadBackEmpty) {
  PlayerPrefsSafeX::SetDoubleArray("d", {});
  // An empty array still carries its type byte, which tells it apart from a name that was never
  // stored. Boolean arrays also keep their four-byte count, here zero.
  EXPECT_EQ(*Base64::Decode(StoredText("d")), (std::vector<std::uint8_t>{8}));
  EXPECT_TRUE(PlayerPrefsSafeX::GetDoubleArray("d").empty());
  PlayerPrefsSafeX::SetColorArray("c", {});
  EXPECT_TRUE(PlayerPrefsSafeX::GetColorArray("c").empty());
  PlayerPrefsSafeX::SetBoolArray("b", {});
  EXPECT_EQ(*Base64::Decode(StoredText("b")), (std::vector<std::uint8_t>{2, 0, 0, 0, 0}));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("b").empty());
  PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{});
  EXPECT_TRUE(PlayerPrefsSafeX::GetStringArray("s").empty());
  // Reading an empty block is a normal result, so no corruption line may appear.
  EXPECT_EQ(Lines(), 0u);
}

TEST_F(PrefsX, ReadingAnotherTypeNamesTheTypeAskedFor) {
  // One float and one Int32 both take four bytes, so the length fits and the read gets as far as
  // the type check.
  PlayerPrefsSafeX::SetFloatArray("k", {1.0f});
  EXPECT_TRUE(PlayerPrefsSafeX::GetIntArray("k").empty());
  EXPECT_TRUE(Logged("k is not a Int32 array"));
  EXPECT_EQ(LastLevel(), engine::LogLevel::Error);
}

TEST_F(PrefsX, TheLengthIsCheckedBeforeTheType) {
  // Two floats give eight bytes of data, not a multiple of the twelve a Vector3 needs. The length
  // check fails first, so the type message must not appear.
  PlayerPrefsSafeX::SetFloatArray("k", {1.0f, 2.0f});
  EXPECT_TRUE(PlayerPrefsSafeX::GetVector3Array("k").empty());
  EXPECT_TRUE(Logged("Corrupt preference file for k"));
  EXPECT_FALSE(Logged("k is not a Vector3 array"));
}

TEST_F(PrefsX, BooleanAndStringTypeMismatchesHaveTheirOwnWords) {
  // Two integers make a nine-byte block, longer than the five-byte head of a boolean array, so the
  // type is what fails and not the length.
  PlayerPrefsSafeX::SetIntArray("k", {1, 2});
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("k").empty());
  EXPECT_TRUE(Logged("k is not a boolean array"));
  // The head is valid Base64 and the bar is present, but the type byte is the one float arrays
  // use.
  PlantText("t", "AA==|x");
  EXPECT_TRUE(PlayerPrefsSafeX::GetStringArray("t").empty());
  EXPECT_TRUE(Logged("t is not a string array"));
}

TEST_F(PrefsX, BooleansPackEightToAByte) {
  std::vector<bool> many(19);
  for (std::size_t j = 0; j < many.size(); ++j) many[j] = j % 3 == 0;
  PlayerPrefsSafeX::SetBoolArray("b", many);
  auto bytes = *Base64::Decode(StoredText("b"));
  // After the type byte and the count of 19, the first element sits in the lowest bit. Elements 0,
  // 3 and 6 set bits 0, 3 and 6 of the first byte; 9, 12 and 15 set bits 1, 4 and 7 of the second;
  // 18 sets bit 2 of the third.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 19, 0, 0, 0, 0b01001001, 0b10010010, 0b00000100}));
  EXPECT_EQ(PlayerPrefsSafeX::GetBoolArray("b"), many);
}

TEST_F(PrefsX, ABooleanCountBeyondItsBitsPadsWithFalseAndASmallerCountDropsBits) {
  // The count decides the length of the result: one data byte supplies eight values and a count of
  // 10 adds two false ones. With a count of 3 the other five bits are dropped.
  PlantText("b", Base64::Encode({2, 10, 0, 0, 0, 0xFF}));
  EXPECT_EQ(PlayerPrefsSafeX::GetBoolArray("b"),
            (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));
  PlantText("b", Base64::Encode({2, 3, 0, 0, 0, 0xFF}));
  EXPECT_EQ(PlayerPrefsSafeX::GetBoolArray("b"), (std::vector<bool>{true, true, true}));
}

TEST_F(PrefsX, ANegativeOrHugeBooleanCountIsCorrupt) {
  // Read as a signed 32-bit number, this count is -1.
  PlantText("b", Base64::Encode({2, 0xFF, 0xFF, 0xFF, 0xFF, 1}));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("b").empty());
  EXPECT_TRUE(Logged("Corrupt preference file for b"));
  w.ClearLog();
  // This count is 2147483647 with a single data byte. Padding with false has a limit, so such a
  // count is refused instead of producing a huge array.
  PlantText("b", Base64::Encode({2, 0xFF, 0xFF, 0xFF, 0x7F, 1}));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("b").empty());
  EXPECT_TRUE(Logged("Corrupt preference file for b"));
}

TEST_F(PrefsX, AShortBooleanBlockIsCorrupt) {
  // Four bytes cannot hold the type byte and the four-byte count, so the count must not be read.
  PlantText("b", Base64::Encode({2, 1, 0, 0}));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("b").empty());
  EXPECT_TRUE(Logged("Corrupt preference file for b"));
}

TEST_F(PrefsX, StringsOfExactly255CodeUnitsAreStoredAndLongerOnesRefused) {
  // Each length is kept in one byte, which makes 255 the longest string that can be described.
  EXPECT_TRUE(PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{std::string(255, 'x')}));
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("s"), std::vector<std::string>{std::string(255, 'x')});
  EXPECT_FALSE(PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{"ok", std::string(256, 'x')}));
  EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting s"));
  // The refused call wrote nothing, not even its valid first entry "ok", so the array stored
  // before it still reads back.
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("s"), std::vector<std::string>{std::string(255, 'x')});
}

TEST_F(PrefsX, StringLengthsCountUtf16CodeUnits) {
  const std::string moon = "\xF0\x9F\x8C\x99";  // two UTF-16 code units
  const std::string e = "\xC3\xA9";             // one code unit, two bytes
  PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{moon, e, "z"});
  // The stored lengths are 2, 1 and 1, although the strings take 4, 2 and 1 bytes in UTF-8. A
  // reader that used them as byte counts would cut characters apart.
  EXPECT_EQ(StoredText("s"), "AwIBAQ==|" + moon + e + "z");
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("s"), (std::vector<std::string>{moon, e, "z"}));
  std::string longest;
  // 127 moons are 254 code units and fit the limit although they take 508 bytes; one more makes
  // 256 units and is refused.
  for (int i = 0; i < 127; ++i) longest += moon;
  EXPECT_TRUE(PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{longest}));
  EXPECT_FALSE(PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{longest + moon}));
}

TEST_F(PrefsX, AMissingEntryIsRefusedEvenWhenALaterStringIsTooLong) {
  // The empty optional is the missing entry. Its message must be the one logged, without the
  // length message for the 300-character string, and the name must stay unstored.
  std::vector<std::optional<std::string>> strings{"a", std::nullopt, std::string(300, 'x')};
  EXPECT_FALSE(PlayerPrefsSafeX::SetStringArray("s", strings));
  EXPECT_TRUE(Logged("Can't save null entries in the string array when setting s"));
  EXPECT_FALSE(Logged("Strings cannot be longer than 255 characters when setting s"));
  EXPECT_FALSE(PlayerPrefsSafe::HasKey("s"));
}

TEST_F(PrefsX, AStringHoldingTheSeparatorSurvives) {
  // Only the first bar separates head from text. After it the lengths mark where each string ends,
  // so bars inside the strings are plain characters, and an empty string is simply a length of 0.
  PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{"a|b", "|", ""});
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("s"), (std::vector<std::string>{"a|b", "|", ""}));
}

TEST_F(PrefsX, StringArrayTextsThatDoNotFitAreCorruptAndGiveNothing) {
  // The cases are a missing bar, a head of the wrong length, an empty head, a head with foreign
  // characters, text one character short and no text at all. For "AwIB|ab" the first string would
  // fit, yet nothing is returned.
  for (const char* text : {"AwIB", "Aw=|", "|abc", "Aw!!|abc", "AwIB|ab", "AwIB|"}) {
    // Every case expects the same message, so the log is cleared to keep an earlier case from
    // satisfying the check.
    w.ClearLog();
    PlantText("s", text);
    EXPECT_TRUE(PlayerPrefsSafeX::GetStringArray("s").empty()) << text;
    EXPECT_TRUE(Logged("Corrupt preference file for s")) << text;
  }
}

TEST_F(PrefsX, CharactersAfterTheLastStringAreIgnored) {
  // The lengths 2 and 1 use up "abc", and the remaining "def" is not treated as an error.
  PlantText("s", "AwIB|abcdef");
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("s"), (std::vector<std::string>{"ab", "c"}));
}

TEST_F(PrefsX, TextThatIsNotBase64IsCorruptNotGarbage) {
  // Decoding is strict: wrong lengths, misplaced padding, data after padding, spaces, line breaks
  // and characters outside the alphabet all fail. An empty text fails too, because a block needs
  // at least its type byte.
  for (const char* text : {"", "A", "AAA", "A===", "AA=A", "AA==AA==", "AA ==", "AA==\n", "@@@@"}) {
    w.ClearLog();
    PlantText("f", text);
    EXPECT_TRUE(PlayerPrefsSafeX::GetFloatArray("f").empty()) << text;
    EXPECT_TRUE(Logged("Corrupt preference file for f")) << text;
  }
}

TEST_F(PrefsX, ANameNeverStoredGivesEmptyArraysWithoutALine) {
  EXPECT_TRUE(PlayerPrefsSafeX::GetFloatArray("none").empty());
  EXPECT_TRUE(PlayerPrefsSafeX::GetBoolArray("none").empty());
  EXPECT_TRUE(PlayerPrefsSafeX::GetStringArray("none").empty());
  // A missing name is an ordinary case for the array readers, unlike a direct JsonSafe::GetSafe,
  // which logs a miss.
  EXPECT_EQ(Lines(), 0u);
}

TEST_F(PrefsX, TheFormWithDefaultAndSizeMakesTheDefaultArrayOnlyForANameNeverStored) {
  EXPECT_EQ(PlayerPrefsSafeX::GetIntArray("none", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
  EXPECT_EQ(PlayerPrefsSafeX::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(PlayerPrefsSafeX::GetStringArray("none", "x", 1), std::vector<std::string>{"x"});
  // A negative size gives an empty array instead of being converted to a huge unsigned one.
  EXPECT_TRUE(PlayerPrefsSafeX::GetIntArray("none", 7, -4).empty());
  PlayerPrefsSafeX::SetIntArray("one", {5});
  // The size applies only to the default array; a stored array keeps its own length of one.
  EXPECT_EQ(PlayerPrefsSafeX::GetIntArray("one", 7, 3), std::vector<std::int32_t>{5});
  // A damaged block counts as stored, so it gives an empty array and not the three default sevens.
  PlantText("broken", "not base64");
  EXPECT_TRUE(PlayerPrefsSafeX::GetIntArray("broken", 7, 3).empty());
}

TEST_F(PrefsX, SingleValuesAreFloatArrays) {
  PlayerPrefsSafeX::SetVector3("v", {1, 2, 3});
  // A single vector carries the float array type with three elements, not the Vector3 array type,
  // so the float reader accepts it.
  EXPECT_EQ(PlayerPrefsSafeX::GetFloatArray("v"), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3("v"), (Vec3{1, 2, 3}));
  PlayerPrefsSafeX::SetColor("c", {0.5f, 0.25f, 0, 1});
  EXPECT_EQ(PlayerPrefsSafeX::GetColor("c"), (Color{0.5f, 0.25f, 0, 1}));
  PlayerPrefsSafeX::SetQuaternion("q", {0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(PlayerPrefsSafeX::GetQuaternion("q").z, 0.3f);
  PlayerPrefsSafeX::SetVector2("p", {4, 5});
  EXPECT_EQ(PlayerPrefsSafeX::GetVector2("p", Vec2{9, 9}), (Vec2{4, 5}));
}

TEST_F(PrefsX, TooFewFloatsGiveTheZeroValueEvenInTheFormWithDefault) {
  PlayerPrefsSafeX::SetFloatArray("one", {1.0f});
  // The name exists, so the default of nines is not used; one float is too few for two components,
  // and the zero value is returned.
  EXPECT_EQ(PlayerPrefsSafeX::GetVector2("one", Vec2{9, 9}), (Vec2{0, 0}));
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3("one", Vec3{9, 9, 9}), (Vec3{0, 0, 0}));
  const Quaternion q = PlayerPrefsSafeX::GetQuaternion("one", Quaternion{9, 9, 9, 9});
  EXPECT_EQ(q.x, 0);
  // For a quaternion the fallback is the identity, so w is 1 where the other types have only
  // zeros.
  EXPECT_EQ(q.w, 1);
  EXPECT_EQ(PlayerPrefsSafeX::GetColor("one", Color{9, 9, 9, 9}), (Color{0, 0, 0, 0}));
}

TEST_F(PrefsX, ExtraFloatsAreIgnored) {
  // The reader needs at least three floats, not exactly three, and takes them from the front.
  PlayerPrefsSafeX::SetFloatArray("five", {1, 2, 3, 4, 5});
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3("five"), (Vec3{1, 2, 3}));
}

TEST_F(PrefsX, ValuesNeverStoredGiveTheIdentityOrZeroOrTheDefault) {
  const Quaternion q = PlayerPrefsSafeX::GetQuaternion("none");
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 0);
  EXPECT_EQ(q.z, 0);
  EXPECT_EQ(q.w, 1);
  EXPECT_EQ(PlayerPrefsSafeX::GetColor("none"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3("none"), (Vec3{0, 0, 0}));
  // The caller's default is used here because nothing is stored, unlike the case of an array with
  // too few floats.
  EXPECT_EQ(PlayerPrefsSafeX::GetVector3("none", Vec3{1, 1, 1}), (Vec3{1, 1, 1}));
  EXPECT_EQ(Lines(), 0u);
}

TEST_F(PrefsX, ShowArrayTypeNamesTheStoredType) {
  // With no elements there is nothing but the type byte to identify the array, so the name must
  // come from that byte.
  PlayerPrefsSafeX::SetVector3Array("v", {});
  PlayerPrefsSafeX::ShowArrayType("v");
  EXPECT_TRUE(Logged("v is a Vector3 array"));
  EXPECT_EQ(LastLevel(), engine::LogLevel::Info);
  // The text after the bar is not Base64, so the type has to be read from the head alone.
  PlayerPrefsSafeX::SetStringArray("s", std::vector<std::string>{"a"});
  PlayerPrefsSafeX::ShowArrayType("s");
  EXPECT_TRUE(Logged("s is a String array"));
  // A type byte without a known name is shown as its number and not reported as corrupt.
  PlantText("odd", Base64::Encode({42}));
  PlayerPrefsSafeX::ShowArrayType("odd");
  EXPECT_TRUE(Logged("odd is a 42 array"));
}

TEST_F(PrefsX, ShowArrayTypeOfANameNeverStoredLogsNothing) {
  PlayerPrefsSafeX::ShowArrayType("none");
  EXPECT_EQ(Lines(), 0u);
}

TEST_F(PrefsX, ShowArrayTypeOfTextThatIsNotBase64SaysItIsCorrupt) {
  // The percent sign is outside the Base64 alphabet, so no type byte can be obtained.
  PlantText("bad", "%%%%");
  PlayerPrefsSafeX::ShowArrayType("bad");
  EXPECT_TRUE(Logged("Corrupt preference file for bad"));
}

}  // namespace
