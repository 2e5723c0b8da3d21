// SHA-256 digests: OpenSSL's where the build has it, the portable one in the browser, which has no OpenSSL.
#include "game/save/Sha256.h"

#ifdef NIGHTDESK_OPENSSL
#include <openssl/evp.h>
#else
#include "game/save/PortableSha256.h"
#endif

Sha256::Digest Sha256::Of(std::string_view bytes) {
#ifdef NIGHTDESK_OPENSSL
  Digest digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
  return digest;
#else
  return PortableSha256::Of(bytes);
#endif
}
