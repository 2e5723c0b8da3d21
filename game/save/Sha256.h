// SHA-256 digests: OpenSSL's where the build has it, the portable one in the browser, which has no OpenSSL.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  static Digest Of(std::string_view bytes);
};
