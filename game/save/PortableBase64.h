// Base64 in plain C++ (the standard alphabet A-Z a-z 0-9 + /, "=" padding): the coding of builds that have
// no OpenSSL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PortableBase64 {
 public:
  static std::string Encode(const std::vector<std::uint8_t>& bytes);
  // `text` must be padded Base64 of the standard alphabet (Base64::Decode checks that first). Bits
  // below the last whole byte are ignored, as OpenSSL does.
  static std::vector<std::uint8_t> Decode(std::string_view text);
};
