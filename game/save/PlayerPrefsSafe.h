// Preferences by name with a default, kept in the save store under hashed names with masked values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/save/BigInteger.h"

// A number is stored as its masked text plus a guard record that a read checks, so a number edited in
// the file reads back as the caller's default. This deters casual edits; it is not encryption.
class PlayerPrefsSafe {
 public:
  static void SetInt(const std::string& key, std::int32_t value);
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);

  // The float's bit pattern travels unchanged, negative zero and not-a-number included.
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);

  static void SetDouble(const std::string& key, double value);
  static double Getdouble(const std::string& key, double defaultValue = 0.0);

  static void SetBInt(const std::string& key, const BigInteger& value);
  static BigInteger GetBInt(const std::string& key, const BigInteger& defaultValue = BigInteger());

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  // 64 upper-case hexadecimal digits of the SHA-256 digest of the name's UTF-8 bytes.
  static std::string StringHash(std::string_view x);
  static std::string Encrypt(std::string_view x);
  // Pairs of hexadecimal digits (either case) from the start; a final odd digit is ignored. Text that
  // holds a pair that is not hexadecimal decodes to the empty string (TryDecrypt says so).
  static std::string Decrypt(std::string_view x);
  static std::optional<std::string> TryDecrypt(std::string_view x);

 private:
  static std::int32_t IntHash(std::int32_t x);
  static BigInteger IntHash(const BigInteger& x);

  static std::string MainKey(const std::string& key) { return StringHash(key); }
  static std::string GuardKey(const std::string& key) { return StringHash("_" + key); }
  static std::optional<std::int32_t> ReadInt32(const std::string& recordKey);
  // The stored integer when its main record exists and its guard agrees.
  static std::optional<std::int32_t> ReadCheckedInt(const std::string& key);
};
