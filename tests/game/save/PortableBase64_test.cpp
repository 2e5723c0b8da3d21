// The portable Base64: the standard's examples, and OpenSSL's coding of thousands of random inputs.
#include "game/save/PortableBase64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#ifdef NIGHTDESK_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each char is converted to an unsigned byte by the vector's range constructor.
Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

TEST(PortableBase64, CodesTheStandardsExamplesBothWays) {
  // The lengths 0 to 6 meet each remainder after division by 3 twice. One byte left over is padded
  // with two equals signs, two bytes with one, and a full group with none.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(PortableBase64::Encode(BytesOf(plain)), coded);
    EXPECT_EQ(PortableBase64::Decode(coded), BytesOf(plain)) << coded;
  }
  // The bytes split into the six-bit numbers 62, 63, 62 and 63, which reach the last two
  // characters of the alphabet, plus and slash; the plain words above do not use them.
  EXPECT_EQ(PortableBase64::Encode({0xFB, 0xFF, 0xBF}), "+/+/");
  EXPECT_EQ(PortableBase64::Decode("+/+/"), (Bytes{0xFB, 0xFF, 0xBF}));
}

#ifdef NIGHTDESK_OPENSSL
Bytes RandomBytes(std::mt19937& random, std::size_t size) {
  // The distribution draws int because the standard does not allow it to be used with one-byte
  // types.
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
  return bytes;
}

// Padded text of the alphabet with random bits everywhere, also below the last whole byte.
std::string RandomText(std::mt19937& random, std::size_t groups) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::uniform_int_distribution<int> sextet(0, 63);
  std::string text(4 * groups, '\0');
  for (char& c : text) c = kAlphabet[sextet(random)];
  // With no groups the text is empty and must get no padding, or the subtraction on the next line
  // would wrap below zero.
  const std::size_t padding = groups == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, 2)(random);
  text.replace(text.size() - padding, padding, padding, '=');
  return text;
}
#endif

TEST(PortableBase64, MatchesOpenSslOnThousandsOfRandomInputs) {
#ifndef NIGHTDESK_OPENSSL
  GTEST_SKIP() << "this build has no OpenSSL to compare with (the browser build)";
#else
  // The fixed seed makes the engine give the same sequence on each run, so a failing input number
  // can be met again.
  std::mt19937 random(20260102);
  std::uniform_int_distribution<std::size_t> size(0, 300);
  for (int n = 0; n < 5000; ++n) {
    const Bytes bytes = RandomBytes(random, size(random));
    // EVP_EncodeBlock also writes a closing zero byte, hence one extra place. Four bytes need 4 *
    // ((4 + 2) / 3) = 8 characters and a buffer of 9; the call returns 8 and the resize cuts the
    // zero off.
    std::string expected(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    expected.resize(static_cast<std::size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(expected.data()), bytes.data(), static_cast<int>(bytes.size()))));
    ASSERT_EQ(PortableBase64::Encode(bytes), expected) << "input " << n;

    const std::string text = RandomText(random, size(random) / 3);
    Bytes decoded(3 * (text.size() / 4));
    const int count = EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
    ASSERT_GE(count, 0) << text;
    // OpenSSL counts three bytes for every four characters, padding included.
    decoded.resize(static_cast<std::size_t>(count) -
                   static_cast<std::size_t>(std::count(text.begin(), text.end(), '=')));
    // Bits left over below the last whole byte must be ignored and not refused: Zh== decodes to
    // the letter f just as Zg== does.
    ASSERT_EQ(PortableBase64::Decode(text), decoded) << text;
  }
#endif
}

}  // namespace
