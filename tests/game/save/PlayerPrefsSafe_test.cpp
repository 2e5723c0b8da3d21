// Protected preferences: hashed names, masked numbers with guard records, doubles, big integers, strings.
#include "game/save/PlayerPrefsSafe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "game/save/JsonSafe.h"
#include "game/save/PrefsSettings.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JsonSafe;

namespace {

// The guard records of the default multiplier, worked out once apart from the code: a change of the hash, or of the
// multiplier a build is configured with, shows here (a save written before would no longer read).
constexpr std::int32_t kDefaultMultiplier = 73244475;

// The key under which a preference's main record is stored. The tests use it to look past
// PlayerPrefsSafe, straight into the JSON store.
std::string Main(const std::string& name) {
  return PlayerPrefsSafe::StringHash(name);
}
std::string Guard(const std::string& name) {
  return PlayerPrefsSafe::StringHash("_" + name);
}

// The letter case is part of the key: the same digest in lower case would name another record, and
// saves written earlier would no longer be found.
TEST(StringHash, IsTheUpperCaseSha256DigestOfTheName) {
  EXPECT_EQ(PlayerPrefsSafe::StringHash(""),
            "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
  EXPECT_EQ(PlayerPrefsSafe::StringHash("abc"),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(PlayerPrefsSafe::StringHash("currentNight"),
            "9A7A8595282541B67696F45DE1F3411B0C0C14688A982521A94EBCCF3FE15142");
  EXPECT_EQ(PlayerPrefsSafe::StringHash("_currentNight"),
            "7CD30FE0BB160B7B9F518C9FBC9A92AB199676F177F3275CD4E715747D22D050");
}

TEST(PrefsSettings, TheMaskByteIsTheLowestByteOfTheSalt) {
  EXPECT_GT(PrefsSettings::kSalt, 0);
  EXPECT_EQ(PrefsSettings::kStringMask, PrefsSettings::kSalt & 0xFF);
  // Multiplying by an odd number can be undone modulo 2^32, so that step of the hash never merges
  // two values; an even multiplier would drop the top bit.
  EXPECT_NE(PrefsSettings::kHashMultiplier % 2, 0);
}

TEST(PlayerPrefsSafe, TheGuardRecordsOfTheDefaultMultiplierKeepTheirValues) {
  if (PrefsSettings::kHashMultiplier != kDefaultMultiplier) GTEST_SKIP() << "configured with another multiplier";
  const struct {
    std::int32_t value, guard;
  } cases[] = {{0, 0},
               {1, 824515495},
               {3, 541708869},
               {10, 1185298084},
               {-1, 0},
               {std::numeric_limits<std::int32_t>::max(), 367071607},
               {std::numeric_limits<std::int32_t>::min(), 367071607}};
  engine::World world;
  // Two pairs share a guard because the hash begins with x ^ (x >> 16). For -1 the shift gives -1
  // again, so the result is 0, as for 0 itself. The largest and the smallest integer both become
  // 0x7FFF8000.
  for (const auto& c : cases) {
    PlayerPrefsSafe::SetInt("n", c.value);
    EXPECT_EQ(JsonSafe::GetSafe(Guard("n")), std::to_string(c.guard)) << c.value;
  }
}

TEST(PlayerPrefsSafe, AnIntegerIsStoredMaskedWithItsGuard) {
  engine::World world;
  PlayerPrefsSafe::SetInt("currentNight", 3);
  ASSERT_EQ(JsonSafe::Item::Saving_Str().size(), 2u);
  EXPECT_EQ(JsonSafe::Item::Saving_Str()[0].key, Main("currentNight"));
  // The mask is a plain XOR with the salt, so reading applies the same XOR again to get 3 back.
  EXPECT_EQ(JsonSafe::GetSafe(Main("currentNight")), std::to_string(3 ^ PrefsSettings::kSalt));
  if (PrefsSettings::kHashMultiplier == kDefaultMultiplier) {
    EXPECT_EQ(JsonSafe::GetSafe(Guard("currentNight")), "541708869");
  }
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight"), 3);
}

TEST(PlayerPrefsSafe, IntegersRoundTripAcrossTheirWholeRange) {
  engine::World world;
  for (std::int32_t v : {0, 1, -1, 42, -123456, std::numeric_limits<std::int32_t>::max(),
                         std::numeric_limits<std::int32_t>::min()}) {
    PlayerPrefsSafe::SetInt("n", v);
    // The default 7 is not among the values, so a read that fell back to it could not pass
    // unnoticed.
    EXPECT_EQ(PlayerPrefsSafe::GetInt("n", 7), v);
  }
}

TEST(PlayerPrefsSafe, ANameNeverStoredReadsAsTheDefaultWithoutALine) {
  savetest::SaveWorld w;
  EXPECT_EQ(PlayerPrefsSafe::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("missing", 5), 5);
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("missing", 1.5), 1.5);
  EXPECT_EQ(PlayerPrefsSafe::GetBInt("missing", BigInteger(9)), BigInteger(9));
  EXPECT_EQ(PlayerPrefsSafe::GetString("missing", "d"), "d");
  // A missing main record is an ordinary case and is not logged; a missing guard is, as a later
  // test shows.
  EXPECT_TRUE(w.world.log().Lines().empty());
}

TEST(PlayerPrefsSafe, ChangingEitherRecordOfAnIntegerReadsAsTheDefault) {
  engine::World world;
  PlayerPrefsSafe::SetInt("n", 10);
  // The new main record is masked correctly and unmasks to 11, but the guard is still that of 10,
  // so the pair disagrees and the default comes back.
  JsonSafe::Safe(Main("n"), std::to_string(11 ^ PrefsSettings::kSalt));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("n", -1), -1);
  PlayerPrefsSafe::SetInt("n", 10);
  JsonSafe::Safe(Guard("n"), std::to_string(std::stoll(JsonSafe::GetSafe(Guard("n"))) + 1));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("n", -1), -1);
}

TEST(PlayerPrefsSafe, RecordsThatDoNotParseAsNumbersReadAsTheDefault) {
  engine::World world;
  for (const char* text : {"", "abc", "12x", " 12", "+12", "99999999999", "1.5"}) {
    // Stored anew in each pass so that the guard fits 12 and only the text of the main record is
    // at fault. Among the texts, "99999999999" is all digits but too large for 32 bits.
    PlayerPrefsSafe::SetInt("n", 12);
    JsonSafe::Safe(Main("n"), text);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("n", -1), -1) << text;
  }
}

TEST(PlayerPrefsSafe, AMainRecordWithoutItsGuardReadsAsTheDefaultAndLogsTheMissOnce) {
  savetest::SaveWorld w;
  PlayerPrefsSafe::SetInt("n", 4);
  JsonSafe::DeleteKey(Guard("n"));
  w.ClearLog();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("n", -1), -1);
  // The main record is found first, then the lookup of the guard misses and logs; one line proves
  // that the guard is looked up only once.
  EXPECT_EQ(w.world.log().Lines().size(), 1u);
  EXPECT_TRUE(w.Logged("(<color=red>Error!</color>) Key not found -> GetSafe. Key: " + Guard("n")));
}

TEST(PlayerPrefsSafe, RecordsCopiedFromAnotherNameReadAsThatNamesValue) {
  engine::World world;
  PlayerPrefsSafe::SetInt("a", 77);
  PlayerPrefsSafe::SetInt("b", 1);
  // The guard is worked out from the value alone and the name plays no part in it, so a pair moved
  // together still agrees under its new name.
  JsonSafe::Safe(Main("b"), JsonSafe::GetSafe(Main("a")));
  JsonSafe::Safe(Guard("b"), JsonSafe::GetSafe(Guard("a")));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("b"), 77);
}

TEST(PlayerPrefsSafe, TheGuardOfANameIsTheMainRecordOfThatNameWithAnUnderscore) {
  engine::World world;
  // The main record of "_x" has the very key that the guard of "x" would have, so two preferences
  // whose names differ only by a leading underscore share a record.
  PlayerPrefsSafe::SetString("_x", "shared");
  EXPECT_TRUE(JsonSafe::HasKey(Guard("x")));
  EXPECT_EQ(Guard("x"), Main("_x"));
}

TEST(PlayerPrefsSafe, FloatBitPatternsTravelUnchanged) {
  engine::World world;
  PlayerPrefsSafe::SetFloat("f", -0.0f);
  const float negativeZero = PlayerPrefsSafe::GetFloat("f", 1.0f);
  EXPECT_EQ(negativeZero, 0.0f);
  // -0.0f == 0.0f is true, so only the sign bit can show that the negative zero survived.
  EXPECT_TRUE(std::signbit(negativeZero));

  const float nan = std::bit_cast<float>(0x7FC01234);
  PlayerPrefsSafe::SetFloat("f", nan);
  // Compared as bits because a NaN is not equal even to itself; this also shows that its payload,
  // 0x1234, was kept.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefsSafe::GetFloat("f", 1.0f)), 0x7FC01234u);

  PlayerPrefsSafe::SetFloat("f", 0.75f);
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("f"), 0.75f);
  // A float is masked like an integer: its 32 bits are taken as an int32 and XORed with the salt,
  // with no rounding or text form of the float in between.
  EXPECT_EQ(JsonSafe::GetSafe(Main("f")),
            std::to_string(std::bit_cast<std::int32_t>(0.75f) ^ PrefsSettings::kSalt));
}

TEST(PlayerPrefsSafe, DoublesKeepThePlainValueAsGuardAndItsPowerAsMain) {
  engine::World world;
  PlayerPrefsSafe::SetDouble("d", 0.1);
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 9.0), 0.1);
  EXPECT_EQ(JsonSafe::GetSafe(Guard("d")), "0.1");
  // With the default salt as exponent, the powers are 1, -1, 0, infinity, -0 and infinity. The
  // value cannot be won back from them, so reading returns the guard's number once its power
  // matches the main record.
  for (double v : {1.0, -1.0, 0.0, 123456.789, -2.5e-300, 1e300}) {
    PlayerPrefsSafe::SetDouble("d", v);
    EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 9.0), v) << v;
  }
}

TEST(PlayerPrefsSafe, AStoredNotANumberDoubleReadsAsTheDefaultAndInfinityAsItself) {
  engine::World world;
  PlayerPrefsSafe::SetDouble("d", std::numeric_limits<double>::quiet_NaN());
  // The power of a NaN is a NaN, which equals nothing, so the comparison fails and the default is
  // returned. Infinity raised to the salt is infinity again and compares equal.
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 4.0), 4.0);
  PlayerPrefsSafe::SetDouble("d", std::numeric_limits<double>::infinity());
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 4.0), std::numeric_limits<double>::infinity());
}

TEST(PlayerPrefsSafe, ADoubleGuardThatNoLongerMatchesItsPowerReadsAsTheDefault) {
  // With a large salt the power is 0, 1 or infinite, so only edits that change that class are caught.
  engine::World world;
  PlayerPrefsSafe::SetDouble("d", 1.0);
  // The main record holds 1, the power of 1.0, while 2 raised to a large salt is infinite, so this
  // edit is noticed.
  JsonSafe::Safe(Guard("d"), "2");
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 4.0), 4.0);
  JsonSafe::Safe(Guard("d"), "half");
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 4.0), 4.0);
  // Restores both records after the edits above, so that the missing guard is the only fault left.
  PlayerPrefsSafe::SetDouble("d", 1.0);
  JsonSafe::DeleteKey(Guard("d"));
  EXPECT_EQ(PlayerPrefsSafe::Getdouble("d", 4.0), 4.0);
}

// The big-integer guard hash without wrap-around, in 128-bit arithmetic (ample for 32-bit inputs).
std::string ReferenceBigHash(std::int64_t value) {
  __int128 x = value;
  const __int128 m = PrefsSettings::kHashMultiplier;
  // The shift of a negative __int128 copies the sign bit and so rounds toward minus infinity, as
  // BigInteger's own shift must. With the default multiplier, below 2^27, a 32-bit input grows to
  // about 2^85 at most, well inside 128 bits.
  x = x ^ (x >> 16);
  x = x * m;
  x = x ^ (x >> 16);
  x = x * m;
  x = x ^ (x >> 16);
  const bool negative = x < 0;
  // Taken as unsigned before the sign is turned, because negating the smallest signed value would
  // overflow.
  unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(x) : x;
  std::string digits;
  // The digits come out lowest first, hence the insertion at the front. The body runs before the
  // test, so zero gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

TEST(PlayerPrefsSafe, TheBigIntegerGuardIsTheHashWithoutWrapAround) {
  engine::World world;
  // The values lie on both sides of the 16-bit shift and at the ends of the 32-bit range, the
  // inputs for which ReferenceBigHash has room.
  for (std::int64_t v : {0LL, 1LL, -1LL, 65536LL, -65537LL, 2147483647LL, -2147483648LL}) {
    PlayerPrefsSafe::SetBInt("b", BigInteger(v));
    EXPECT_EQ(JsonSafe::GetSafe(Guard("b")), ReferenceBigHash(v)) << v;
    EXPECT_EQ(PlayerPrefsSafe::GetBInt("b", BigInteger(3)), BigInteger(v));
  }
}

// Values of more than one 64-bit limb, whose guards the shipped constants make these exact numbers.
TEST(PlayerPrefsSafe, TheBigIntegerGuardOfAManyLimbValueIsTheFloorShiftHash) {
  if (PrefsSettings::kHashMultiplier != 73244475) GTEST_SKIP() << "built with another hash multiplier";
  engine::World world;
  // These values do not fit the 64-bit parameter of ReferenceBigHash, so their guards are written
  // out as text.
  const struct {
    const char* value;
    const char* guard;
  } kCases[] = {
      {"-18446744073709551617", "98964153816783127545582594043740160"},
      {"-340282366920938463481821351505477763073",
       "1825566417929424661302725061620215707032789316359749632"},
      {"18446744073709551617", "98964153816783127548730560258644903"},
  };
  for (const auto& c : kCases) {
    PlayerPrefsSafe::SetBInt("b", *BigInteger::Parse(c.value));
    EXPECT_EQ(JsonSafe::GetSafe(Guard("b")), c.guard) << c.value;
    EXPECT_EQ(PlayerPrefsSafe::GetBInt("b").ToString(), c.value);
  }
}

TEST(PlayerPrefsSafe, StringsAreByteMaskedUpperCaseHexWithNoGuard) {
  engine::World world;
  PlayerPrefsSafe::SetString("s", "A");
  const int masked = 'A' ^ PrefsSettings::kStringMask;
  const char hex[] = "0123456789ABCDEF";
  // The high half of the byte comes first. With the default salt the mask byte is 0x4D, so 'A'
  // (0x41) becomes 0x0C and is stored as "0C".
  const std::string expected{hex[masked >> 4], hex[masked & 15]};
  EXPECT_EQ(JsonSafe::GetSafe(Main("s")), expected);
  EXPECT_FALSE(JsonSafe::HasKey(Guard("s")));
  EXPECT_EQ(PlayerPrefsSafe::GetString("s"), "A");
}

TEST(PlayerPrefsSafe, TheEmptyStringIsStoredAndReadBackNotAsTheDefault) {
  engine::World world;
  PlayerPrefsSafe::SetString("s", "");
  EXPECT_EQ(JsonSafe::GetSafe(Main("s")), "");
  // The masked form of an empty string is empty too, so a read must ask whether the record exists
  // and not whether its text is empty.
  EXPECT_EQ(PlayerPrefsSafe::GetString("s", "default"), "");
}

TEST(PlayerPrefsSafe, TextBeyondAsciiSurvives) {
  engine::World world;
  // Holds characters of two, three and four UTF-8 bytes, besides a bar, a tab and a quote. Masking
  // goes byte by byte and writes only hex digits, so none of them needs special care in the store.
  const std::string text = "Nuit \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x99 |\t\"";
  PlayerPrefsSafe::SetString("s", text);
  EXPECT_EQ(PlayerPrefsSafe::GetString("s"), text);
}

TEST(PlayerPrefsSafe, DecryptIgnoresAFinalOddDigitAndReadsEitherCase) {
  const std::string hex = PlayerPrefsSafe::Encrypt("ok");
  // Two digits make a byte; the added "F" has no partner and is dropped, not treated as an error.
  EXPECT_EQ(PlayerPrefsSafe::Decrypt(hex + "F"), "ok");
  std::string lower = hex;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(PlayerPrefsSafe::Decrypt(lower), "ok");
  EXPECT_EQ(PlayerPrefsSafe::Encrypt(""), "");
  EXPECT_EQ(PlayerPrefsSafe::Decrypt(""), "");
}

TEST(PlayerPrefsSafe, AStringRecordThatIsNotHexReadsAsTheDefault) {
  engine::World world;
  PlayerPrefsSafe::SetString("s", "x");
  JsonSafe::Safe(Main("s"), "ZZ");
  // Decrypt answers bad hex with an empty text, the same as for a stored empty string, yet
  // GetString must tell the two apart and return the default here.
  EXPECT_EQ(PlayerPrefsSafe::GetString("s", "d"), "d");
  EXPECT_EQ(PlayerPrefsSafe::Decrypt("ZZ"), "");
}

TEST(PlayerPrefsSafe, HasKeyLooksAtTheMainRecordOnly) {
  engine::World world;
  PlayerPrefsSafe::SetInt("n", 1);
  JsonSafe::DeleteKey(Guard("n"));
  // HasKey answers true although GetInt would return the default for this name, since the guard is
  // gone.
  EXPECT_TRUE(PlayerPrefsSafe::HasKey("n"));
  EXPECT_FALSE(PlayerPrefsSafe::HasKey("other"));
}

TEST(PlayerPrefsSafe, DeleteKeyRemovesBothRecordsAndLogsEachMissingOne) {
  savetest::SaveWorld w;
  PlayerPrefsSafe::SetInt("n", 1);
  PlayerPrefsSafe::DeleteKey("n");
  EXPECT_TRUE(JsonSafe::Item::Saving_Str().empty());
  EXPECT_TRUE(w.world.log().Lines().empty());

  PlayerPrefsSafe::SetString("s", "v");
  PlayerPrefsSafe::DeleteKey("s");
  // A string has no guard, but DeleteKey tries both keys, so deleting a stored string logs one
  // line for the guard. A name never stored misses both and logs two.
  EXPECT_EQ(w.world.log().Lines().size(), 1u);
  EXPECT_TRUE(w.Logged("(<color=red>Error!</color>) Key not found -> DeleteKey. Key: " + Guard("s")));

  w.ClearLog();
  PlayerPrefsSafe::DeleteKey("never");
  EXPECT_EQ(w.world.log().Lines().size(), 2u);
}

}  // namespace
