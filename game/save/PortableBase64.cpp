// Base64 in plain C++ (the standard alphabet A-Z a-z 0-9 + /, "=" padding): the coding of builds that have
// no OpenSSL.
#include "game/save/PortableBase64.h"

#include <algorithm>
#include <array>

namespace {

// Encode indexes this string by six-bit value and the decoding table is inverted from it, so both
// directions depend on its order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits; padding and anything outside the alphabet read as zero.
constexpr std::array<std::uint8_t, 256> SextetTable() {
  std::array<std::uint8_t, 256> table{};
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<std::uint8_t, 256> kSextets = SextetTable();

}  // namespace

std::string PortableBase64::Encode(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  // Each started group of three bytes takes four characters: 4 bytes make (4 + 2) / 3 = 2 groups,
  // so 8 characters.
  text.reserve(4 * ((bytes.size() + 2) / 3));
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (count > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
    if (count > 2) group |= bytes[i + 2];
    // A group of `count` bytes fills count + 1 characters and the rest is padding: the single byte
    // 0x4D gives sextets 19 and 16, hence "TQ==".
    for (std::size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return text;
}

std::vector<std::uint8_t> PortableBase64::Decode(std::string_view text) {
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(3 * (text.size() / 4));
  for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k)
      group = (group << 6) | kSextets[static_cast<unsigned char>(text[i + k])];
    // A padded group still yields three bytes, since "=" reads as zero: "TQ==" gives 4D 00 00.
    for (std::size_t k = 0; k < 3; ++k) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
  }
  // Drops the bytes that padding produced; padded input ending in "=" has a full group, so the
  // size cannot go below zero.
  bytes.resize(bytes.size() - padding);
  return bytes;
}
