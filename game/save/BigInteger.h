// An arbitrary-precision signed integer over Boost.Multiprecision, with the few operations saved
// preferences need.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BigInteger {
 public:
  BigInteger();
  BigInteger(std::int64_t value);  // NOLINT: implicit, like any integer
  BigInteger(const BigInteger& other);
  // A moved-from number may only be assigned to or destroyed.
  BigInteger(BigInteger&& other) noexcept;
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger();

  // Plain decimal text with an optional leading "-"; anything else (spaces, "+", other digits) is refused.
  // Leading zeros are decimal, never an octal prefix.
  static std::optional<BigInteger> Parse(std::string_view text);
  std::string ToString() const;

  // Two's-complement XOR, as if both numbers had infinitely many sign bits.
  friend BigInteger operator^(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Arithmetic shift: rounds toward minus infinity for negative numbers.
  BigInteger operator>>(unsigned bits) const;
  friend bool operator==(const BigInteger& a, const BigInteger& b);

 private:
  // The library's number, kept out of this header: its headers are heavy and many files include this one.
  struct Value;
  explicit BigInteger(Value value);

  std::unique_ptr<Value> value_;
};
