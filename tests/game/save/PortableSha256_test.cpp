// The portable SHA-256: the standard's example digests, and OpenSSL's digests of thousands of random inputs.
#include "game/save/PortableSha256.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#ifdef NIGHTDESK_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

std::string Hex(const Sha256::Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : digest) {
    // The high half of the byte comes first, so 0x0A becomes 0a and each byte keeps two digits.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

TEST(PortableSha256, GivesTheStandardsExampleDigests) {
  struct Case {
    std::string message;
    const char* digest;
  };
  // The lengths are 0, 3, 56 and a million bytes. Padding takes at least 9 bytes, so 56 bytes no
  // longer fit one 64-byte block and spill into a second; the last case runs through many blocks.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // A failure prints the length of the message, as the text may be a million letters long.
  for (const Case& c : cases) EXPECT_EQ(Hex(PortableSha256::Of(c.message)), c.digest) << c.message.size();
}

TEST(PortableSha256, MatchesOpenSslOnThousandsOfRandomInputs) {
#ifndef NIGHTDESK_OPENSSL
  GTEST_SKIP() << "this build has no OpenSSL to compare with (the browser build)";
#else
  std::mt19937 random(20260101);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 1000);
  // The step from 55 to 56 bytes matters most: 55 + 9 fills one block exactly, while 56 + 9 needs
  // another. The same edge returns 64 bytes later.
  for (int n = 0; n < 5000; ++n) {
    // Every length up to three blocks first, so each padding case is met, then random lengths.
    std::string message(n < 200 ? static_cast<std::size_t>(n) : length(random), '\0');
    for (char& c : message) c = static_cast<char>(byte(random));
    Sha256::Digest expected{};
    // The digest length is not asked for, since SHA-256 gives 32 bytes and the array is made for
    // them.
    EVP_Digest(message.data(), message.size(), expected.data(), nullptr, EVP_sha256(), nullptr);
    // Both digests are compared as hex so that a failure shows readable text.
    ASSERT_EQ(Hex(PortableSha256::Of(message)), Hex(expected))
        << "input " << n << " of " << message.size() << " bytes";
  }
#endif
}

}  // namespace
