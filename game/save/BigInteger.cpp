// An arbitrary-precision signed integer over Boost.Multiprecision, with the few operations saved
// preferences need.
#include "game/save/BigInteger.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>

// cpp_int's bitwise operations act on the two's-complement value of negative numbers, as the saved
// guard hashes need: XOR with infinitely many sign bits. Its right shift is mended below.
struct BigInteger::Value {
  boost::multiprecision::cpp_int number;
};

BigInteger::BigInteger() : BigInteger(std::int64_t{0}) {}

BigInteger::BigInteger(std::int64_t value) : BigInteger(Value{value}) {}

BigInteger::BigInteger(Value value) : value_(std::make_unique<Value>(std::move(value))) {}

BigInteger::BigInteger(const BigInteger& other) : value_(std::make_unique<Value>(*other.value_)) {}

BigInteger::BigInteger(BigInteger&& other) noexcept = default;

BigInteger& BigInteger::operator=(const BigInteger& other) {
  if (this != &other) value_ = std::make_unique<Value>(*other.value_);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept = default;

BigInteger::~BigInteger() = default;

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // The library reads a leading 0 as an octal prefix.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  Value value{boost::multiprecision::cpp_int(std::string(digits))};
  if (negative) value.number = -value.number;
  return BigInteger(std::move(value));
}

std::string BigInteger::ToString() const {
  return value_->number.str();
}

BigInteger operator^(const BigInteger& a, const BigInteger& b) {
  return BigInteger(BigInteger::Value{a.value_->number ^ b.value_->number});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  return BigInteger(BigInteger::Value{a.value_->number * b.value_->number});
}

// The library's own shift of a negative number of more than one limb can round the wrong way (of
// -(2^64 + 1) >> 16 it makes a positive number), so a negative is shifted as its magnitude, which the
// library shifts exactly: floor(n / 2^k) = -(((-n) - 1) >> k) - 1 for n < 0.
BigInteger BigInteger::operator>>(unsigned bits) const {
  const boost::multiprecision::cpp_int& n = value_->number;
  if (n >= 0) return BigInteger(Value{n >> bits});
  return BigInteger(Value{-((-n - 1) >> bits) - 1});
}

bool operator==(const BigInteger& a, const BigInteger& b) {
  return a.value_->number == b.value_->number;
}
