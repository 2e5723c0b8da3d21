// Standard Base64 text (A-Z a-z 0-9 + /, "=" padding, no line breaks): OpenSSL's coding where the build
// has it, the portable one in the browser, which has no OpenSSL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  static std::string Encode(const std::vector<std::uint8_t>& bytes);
  // Nothing for text that is not canonical padded Base64, so a hand-edited record never decodes to
  // garbage. The empty text is the empty byte list.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
