// UTF-8 text measured and cut in UTF-16 code units, the unit in which string arrays count lengths.
#include "game/save/Utf16.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[i] and its length in bytes; a bad sequence is one byte of U+FFFD.
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the
  // comparisons below.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
  const std::uint8_t lead = byte(0);
  // Set before any check, so each failing return consumes one byte and decoding resumes at the
  // next.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || lead > 0xF4 || i + extra >= text.size()) return kReplacement;
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC gives
  // 0x2, then 0x82, then 0x20AC.
  char32_t point = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (byte(k) & 0x3F);
  }
  // The smallest point for each count of following bytes rejects overlong forms: C0 80 decodes to
  // 0, below 0x80.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return kReplacement;
  }
  length = extra + 1;
  return point;
}

// Does not check for surrogates; ToUtf8 pairs or replaces them first.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
  std::u16string units;
  // Enough for any input: one to three bytes make one unit, four make two.
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    char32_t point = DecodeAt(text, i, length);
    i += length;
    if (point < 0x10000) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten DE00.
      point -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (point >> 10));
      units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    // The bounds test must precede the look at the next unit, since a high surrogate may end the
    // text.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // Only this unit is consumed, so whatever follows an unpaired high surrogate is still
      // converted.
      AppendUtf8(text, kReplacement);
    } else {
      AppendUtf8(text, unit);
    }
  }
  return text;
}
