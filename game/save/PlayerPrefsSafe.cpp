// Preferences by name with a default, kept in the save store under hashed names with masked values.
#include "game/save/PlayerPrefsSafe.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

#include "game/save/JsonSafe.h"
#include "game/save/PrefsSettings.h"
#include "game/save/Sha256.h"

using Core::JsonSafe;

namespace {

// Turns typed preferences into text records of JsonSafe and back. The hashed name is the key of
// the main record; numbers also get a guard record under the hash of "_" plus the name, while
// strings have none. Setters write both records, and number getters check one against the other,
// giving the default when either is missing, unparsable or in disagreement. The salt takes part in
// writing and reading alike, so changing it breaks the reading of numbers saved earlier.
constexpr std::int32_t salt = PrefsSettings::kSalt;
constexpr char kHexDigits[] = "0123456789ABCDEF";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number: "12x" stops early at the x, and a value beyond the type's
  // range sets the error, so both give nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Wrap-around multiplication of signed 32-bit integers.
std::int32_t WrapMultiply(std::int32_t a, std::int32_t b) {
  // Signed overflow is undefined in C++, so the product is taken unsigned, where it wraps modulo
  // 2^32: 65536 times 65536 gives 0.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The shortest text that reads back as the very same double, in the same form on every machine.
std::string DoubleText(double value) {
  return fmt::format("{}", value);
}

}  // namespace

std::int32_t PlayerPrefsSafe::IntHash(std::int32_t x) {
  const std::int32_t multiplier = PrefsSettings::kHashMultiplier;
  // This shift works on a signed value and copies the sign bit, so -1 becomes 0 in this step. An
  // unsigned shift would give negative numbers other guards and reject the ones already saved.
  x ^= x >> 16;
  x = WrapMultiply(x, multiplier);
  x ^= x >> 16;
  x = WrapMultiply(x, multiplier);
  return x ^ (x >> 16);
}

BigInteger PlayerPrefsSafe::IntHash(const BigInteger& x) {
  const BigInteger multiplier(PrefsSettings::kHashMultiplier);
  // The steps match the 32-bit hash but nothing is cut to 32 bits, so a guard written by SetBInt
  // need not satisfy GetInt for the same number.
  BigInteger h = x ^ (x >> 16);
  h = h * multiplier;
  h = h ^ (h >> 16);
  h = h * multiplier;
  return h ^ (h >> 16);
}

std::optional<std::int32_t> PlayerPrefsSafe::ReadInt32(const std::string& recordKey) {
  return ParseNumber<std::int32_t>(JsonSafe::GetSafe(recordKey));
}

void PlayerPrefsSafe::SetInt(const std::string& key, std::int32_t value) {
  // XOR with the same salt undoes itself, which is how ReadCheckedInt gets the value back. The
  // guard is computed from the unmasked value.
  JsonSafe::Safe(MainKey(key), std::to_string(value ^ salt));
  JsonSafe::Safe(GuardKey(key), std::to_string(IntHash(value)));
}

std::optional<std::int32_t> PlayerPrefsSafe::ReadCheckedInt(const std::string& key) {
  const std::string main = MainKey(key);
  // Asking first keeps a name never stored from logging a miss in GetSafe. A missing guard does
  // log one, and its empty text then fails to parse.
  if (!JsonSafe::HasKey(main)) return std::nullopt;
  std::optional<std::int32_t> masked = ReadInt32(main);
  std::optional<std::int32_t> guard = ReadInt32(GuardKey(key));
  if (!masked || !guard) return std::nullopt;
  const std::int32_t value = *masked ^ salt;
  if (*guard != IntHash(value)) return std::nullopt;
  return value;
}

std::int32_t PlayerPrefsSafe::GetInt(const std::string& key, std::int32_t defaultValue) {
  return ReadCheckedInt(key).value_or(defaultValue);
}

void PlayerPrefsSafe::SetFloat(const std::string& key, float value) {
  // 1.0f has the bits 0x3F800000 and is handled as the integer 1065353216, so no decimal rounding
  // can occur.
  SetInt(key, std::bit_cast<std::int32_t>(value));
}

float PlayerPrefsSafe::GetFloat(const std::string& key, float defaultValue) {
  // A float's records are those of the integer with the same bits; the default is given back as is.
  std::optional<std::int32_t> bits = ReadCheckedInt(key);
  return bits ? std::bit_cast<float>(*bits) : defaultValue;
}

void PlayerPrefsSafe::SetDouble(const std::string& key, double value) {
  JsonSafe::Safe(MainKey(key), DoubleText(std::pow(value, static_cast<double>(salt))));
  JsonSafe::Safe(GuardKey(key), DoubleText(value));
}

double PlayerPrefsSafe::Getdouble(const std::string& key, double defaultValue) {
  const std::string main = MainKey(key);
  if (!JsonSafe::HasKey(main)) return defaultValue;
  std::optional<double> a = ParseNumber<double>(JsonSafe::GetSafe(main));
  std::optional<double> b = ParseNumber<double>(JsonSafe::GetSafe(GuardKey(key)));
  if (!a || !b) return defaultValue;
  // The power is not undone: the value comes from the guard record, and the main record only
  // confirms it. The comparison is exact, so it relies on DoubleText giving text that reads back
  // as the same double.
  return *a == std::pow(*b, static_cast<double>(salt)) ? *b : defaultValue;
}

void PlayerPrefsSafe::SetBInt(const std::string& key, const BigInteger& value) {
  JsonSafe::Safe(MainKey(key), (value ^ BigInteger(salt)).ToString());
  JsonSafe::Safe(GuardKey(key), IntHash(value).ToString());
}

BigInteger PlayerPrefsSafe::GetBInt(const std::string& key, const BigInteger& defaultValue) {
  const std::string main = MainKey(key);
  if (!JsonSafe::HasKey(main)) return defaultValue;
  std::optional<BigInteger> masked = BigInteger::Parse(JsonSafe::GetSafe(main));
  std::optional<BigInteger> guard = BigInteger::Parse(JsonSafe::GetSafe(GuardKey(key)));
  if (!masked || !guard) return defaultValue;
  BigInteger value = *masked ^ BigInteger(salt);
  return *guard == IntHash(value) ? value : defaultValue;
}

void PlayerPrefsSafe::SetString(const std::string& key, const std::string& value) {
  JsonSafe::Safe(MainKey(key), Encrypt(value));
}

std::string PlayerPrefsSafe::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string main = MainKey(key);
  if (!JsonSafe::HasKey(main)) return defaultValue;
  return TryDecrypt(JsonSafe::GetSafe(main)).value_or(defaultValue);
}

bool PlayerPrefsSafe::HasKey(const std::string& key) {
  return JsonSafe::HasKey(MainKey(key));
}

void PlayerPrefsSafe::DeleteKey(const std::string& key) {
  JsonSafe::DeleteKey(MainKey(key));
  // A string preference has no guard record, so for one this second call normally finds nothing
  // and logs a miss.
  JsonSafe::DeleteKey(GuardKey(key));
}

std::string PlayerPrefsSafe::StringHash(std::string_view x) {
  const Sha256::Digest digest = Sha256::Of(x);
  std::string text(2 * digest.size(), '0');
  for (std::size_t i = 0; i < digest.size(); ++i) {
    text[2 * i] = kHexDigits[digest[i] >> 4];
    text[2 * i + 1] = kHexDigits[digest[i] & 0x0F];
  }
  return text;
}

std::string PlayerPrefsSafe::Encrypt(std::string_view x) {
  std::string text;
  text.reserve(2 * x.size());
  for (char c : x) {
    // The cast to unsigned comes first because char may be signed, and a negative byte shifted
    // right would index before the digit table. A masked byte 0x4F is written as "4F".
    const auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ PrefsSettings::kStringMask);
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
  }
  return text;
}

std::optional<std::string> PlayerPrefsSafe::TryDecrypt(std::string_view x) {
  std::string bytes;
  bytes.reserve(x.size() / 2);
  // Comparing i + 1 with the size avoids size() - 1, which would wrap to a huge bound for empty
  // text.
  for (std::size_t i = 0; i + 1 < x.size(); i += 2) {
    const int high = HexValue(x[i]);
    const int low = HexValue(x[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(((high << 4) | low) ^ PrefsSettings::kStringMask);
  }
  return bytes;
}

std::string PlayerPrefsSafe::Decrypt(std::string_view x) {
  return TryDecrypt(x).value_or(std::string());
}
