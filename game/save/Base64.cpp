// Standard Base64 text (A-Z a-z 0-9 + /, "=" padding, no line breaks): OpenSSL's coding where the build
// has it, the portable one in the browser, which has no OpenSSL.
#include "game/save/Base64.h"

#ifdef NIGHTDESK_OPENSSL
#include <openssl/evp.h>
#else
#include "game/save/PortableBase64.h"
#endif

namespace {

#ifdef NIGHTDESK_OPENSSL
std::string EncodeText(const std::vector<std::uint8_t>& bytes) {
  // EVP_EncodeBlock writes four characters per three bytes and a terminating NUL.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

// Canonical text with `padding` "=" at its end.
std::optional<std::vector<std::uint8_t>> DecodeText(std::string_view text, std::size_t padding) {
  std::vector<std::uint8_t> bytes(3 * (text.size() / 4));
  int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (decoded < 0) return std::nullopt;
  // EVP_DecodeBlock counts three bytes for every four characters, padding included.
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return bytes;
}
#else
std::string EncodeText(const std::vector<std::uint8_t>& bytes) {
  return PortableBase64::Encode(bytes);
}

std::optional<std::vector<std::uint8_t>> DecodeText(std::string_view text, std::size_t) {
  return PortableBase64::Decode(text);
}
#endif

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Length a multiple of 4, alphabet characters only, and at most two "=" at the very end.
std::size_t PaddingOf(std::string_view text, bool& valid) {
  valid = text.size() % 4 == 0;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; valid && i < text.size() - padding; ++i) valid = IsAlphabet(text[i]);
  return padding;
}

}  // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
  return EncodeText(bytes);
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  bool valid = false;
  std::size_t padding = PaddingOf(text, valid);
  if (!valid) return std::nullopt;
  if (text.empty()) return std::vector<std::uint8_t>{};
  return DecodeText(text, padding);
}
