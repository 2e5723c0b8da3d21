// An arbitrary-precision signed integer over GMP, with the few operations saved preferences need.
#include "game/save/BigInteger.h"

#include <algorithm>

BigInteger::BigInteger() {
  mpz_init(value_);
}

BigInteger::BigInteger(std::int64_t value) {
  // Through text: GMP's own setters take a long, which need not be 64 bits everywhere.
  mpz_init_set_str(value_, std::to_string(value).c_str(), 10);
}

BigInteger::BigInteger(const BigInteger& other) {
  mpz_init_set(value_, other.value_);
}

BigInteger::BigInteger(BigInteger&& other) noexcept {
  mpz_init(value_);
  mpz_swap(value_, other.value_);
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
  mpz_set(value_, other.value_);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  mpz_swap(value_, other.value_);
  return *this;
}

BigInteger::~BigInteger() {
  mpz_clear(value_);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty()) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  BigInteger result;
  if (mpz_set_str(result.value_, std::string(text).c_str(), 10) != 0) return std::nullopt;
  return result;
}

std::string BigInteger::ToString() const {
  std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, value_);
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

BigInteger operator^(const BigInteger& a, const BigInteger& b) {
  BigInteger result;
  mpz_xor(result.value_, a.value_, b.value_);
  return result;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger result;
  mpz_mul(result.value_, a.value_, b.value_);
  return result;
}

BigInteger BigInteger::operator>>(unsigned bits) const {
  BigInteger result;
  mpz_fdiv_q_2exp(result.value_, value_, bits);
  return result;
}

bool operator==(const BigInteger& a, const BigInteger& b) {
  return mpz_cmp(a.value_, b.value_) == 0;
}
