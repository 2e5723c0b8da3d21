// An integer kept masked in memory with a mask drawn when it is made, so memory scanners miss it.
#pragma once

#include <cstdint>
#include <string>

class SafeInt {
 public:
  SafeInt(std::int32_t v);                                // NOLINT: implicit wherever an integer is given
  operator std::int32_t() const { return value ^ salt; }  // NOLINT: implicit, the held value

  bool Equals(std::int32_t other) const { return static_cast<std::int32_t>(*this) == other; }
  // Comparing with anything but a 32-bit integer is a type error.
  template <class T>
  bool Equals(const T&) const = delete;
  // Depends on the mask as well as the value.
  std::int32_t GetHashCode() const;
  std::string ToString() const { return std::to_string(static_cast<std::int32_t>(*this)); }

 private:
  std::int32_t value;
  std::int32_t salt;
};
