// UTF-8 text measured and cut in UTF-16 code units, the unit in which string arrays count lengths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Utf16 {
 public:
  // Every byte that is not part of a valid UTF-8 sequence stands for one U+FFFD.
  static std::u16string FromUtf8(std::string_view text);
  // A surrogate without its partner becomes U+FFFD.
  static std::string ToUtf8(std::u16string_view units);
  static std::size_t Length(std::string_view text) { return FromUtf8(text).size(); }
};
