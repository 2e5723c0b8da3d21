// Fuzzes the string unmasking of stored preferences: any text decodes or is refused, and what decodes
// masks back to the same digits.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/save/PlayerPrefsSafe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string plain = PlayerPrefsSafe::Decrypt(text);
  std::optional<std::string> decoded = PlayerPrefsSafe::TryDecrypt(text);
  if (!decoded) {
    if (!plain.empty()) __builtin_trap();
    return 0;
  }
  if (*decoded != plain) __builtin_trap();
  std::string digits = text.substr(0, text.size() - text.size() % 2);
  for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (PlayerPrefsSafe::Encrypt(plain) != digits) __builtin_trap();
  return 0;
}
