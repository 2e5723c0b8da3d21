// SHA-256 as FIPS 180-4 defines it, in plain C++: the digest of builds that have no OpenSSL.
#pragma once

#include <string_view>

#include "game/save/Sha256.h"

class PortableSha256 {
 public:
  static Sha256::Digest Of(std::string_view bytes);
};
