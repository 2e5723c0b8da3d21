// Floating-point std::from_chars and std::to_chars for the browser build, whose libc++ has them for
// integers only. They give what the standard asks: from_chars reads the general format, rounded
// correctly (by strtod, in the "C" locale); to_chars writes the shortest text that reads back as the same
// value, in fixed or scientific form, whichever is shorter, fixed on a tie.
#pragma once

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

// Results as std::from_chars_result and std::to_chars_result hold them; this header comes before those.
class FloatCharconv {
 public:
  struct ReadResult {
    const char* ptr;
    std::errc ec;
  };
  struct WriteResult {
    char* ptr;
    std::errc ec;
  };

  static ReadResult FromChars(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (const char* end = SpecialEnd(p, last); end != p) {
      const double special = std::tolower(static_cast<unsigned char>(*p)) == 'i'
                                 ? std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::quiet_NaN();
      value = negative ? -special : special;
      return {end, std::errc{}};
    }
    const char* end = NumberEnd(p, last);
    if (end == p) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    // Past the largest double, or so small it is zero; a result below the normal range is still a value.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
  }

  static WriteResult ToChars(char* first, char* last, double value) {
    char text[64];
    const std::size_t size = Shortest(value, text);
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc{}};
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // The length of a case-insensitive `word` at p, or 0.
  static std::size_t Word(const char* p, const char* last, const char* word) {
    const std::size_t size = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < size) return 0;
    for (std::size_t i = 0; i < size; ++i) {
      if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return 0;
    }
    return size;
  }

  // Past "inf", "infinity", "nan" or "nan(letters, digits and _)" at p; p when there is none.
  static const char* SpecialEnd(const char* p, const char* last) {
    if (std::size_t size = Word(p, last, "infinity"); size > 0) return p + size;
    if (std::size_t size = Word(p, last, "inf"); size > 0) return p + size;
    if (Word(p, last, "nan") == 0) return p;
    const char* end = p + 3;
    if (end == last || *end != '(') return end;
    const char* q = end + 1;
    while (q != last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
    return q != last && *q == ')' ? q + 1 : end;
  }

  // Past digits with at most one point (at least one digit) and an optional exponent; p when there are no
  // digits. An exponent without digits is not part of the number.
  static const char* NumberEnd(const char* p, const char* last) {
    const char* q = p;
    std::size_t digits = 0;
    for (; q != last && IsDigit(*q); ++q) ++digits;
    if (q != last && *q == '.') {
      for (++q; q != last && IsDigit(*q); ++q) ++digits;
    }
    if (digits == 0) return p;
    if (q == last || (*q != 'e' && *q != 'E')) return q;
    const char* exponent = q + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent == last || !IsDigit(*exponent)) return q;
    while (exponent != last && IsDigit(*exponent)) ++exponent;
    return exponent;
  }

  static bool ReadsBackAs(const char* text, double value) { return std::strtod(text, nullptr) == value; }

  // Adds one unit in the last place to the digits of "d.ddde±x" (in a buffer of `size`), carrying into
  // the exponent.
  static void Increment(char* scientific, std::size_t size) {
    char* e = std::strchr(scientific, 'e');
    for (char* d = e - 1;; --d) {
      if (*d == '.') continue;
      if (*d != '9') {
        ++*d;
        return;
      }
      *d = '0';
      if (d == scientific) break;
    }
    // 9.99e+x became 0.00e+x: it is 1.00e+(x+1).
    scientific[0] = '1';
    std::snprintf(e, size - static_cast<std::size_t>(e - scientific), "e%+d", std::atoi(e + 1) + 1);
  }

  // The shortest digits that read back as `magnitude` (positive, finite), as "d.ddde±x".
  static void ShortestScientific(double magnitude, char* text) {
    for (int digits = 1; digits < 17; ++digits) {
      std::snprintf(text, 32, "%.*e", digits - 1, magnitude);
      if (ReadsBackAs(text, magnitude)) return;
      // Below a power of two the values are twice as dense, so the nearest text may miss while the one
      // just above the value still reads back.
      if (std::strtod(text, nullptr) < magnitude) {
        char above[32];
        std::strcpy(above, text);
        Increment(above, sizeof above);
        if (ReadsBackAs(above, magnitude)) {
          std::strcpy(text, above);
          return;
        }
      }
    }
    std::snprintf(text, 32, "%.16e", magnitude);
  }

  static std::size_t Shortest(double value, char* out) {
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    const double magnitude = std::fabs(value);
    if (std::isnan(value) || std::isinf(value) || magnitude == 0) {
      std::strcpy(p, std::isnan(value) ? "nan" : std::isinf(value) ? "inf" : "0");
      return static_cast<std::size_t>(p - out) + std::strlen(p);
    }
    char scientific[32];
    ShortestScientific(magnitude, scientific);
    char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits(1, scientific[0]);
    if (scientific[1] == '.') digits.append(scientific + 2, e);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());

    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int scientificSize = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedSize = exponent >= count - 1 ? exponent + 1
                          : exponent >= 0       ? count + 1
                                                : count + 1 - exponent;
    std::string text;
    if (fixedSize > scientificSize) {
      text = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "");
      char tail[16];
      std::snprintf(tail, sizeof tail, "e%c%0*d", exponent < 0 ? '-' : '+', exponentDigits,
                    std::abs(exponent));
      text += tail;
    } else if (exponent >= count - 1) {
      // A whole number: its exact digits, as printf's fixed form gives them.
      char whole[32];
      std::snprintf(whole, sizeof whole, "%.0f", magnitude);
      text = whole;
    } else if (exponent >= 0) {
      text = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
      text = "0." + std::string(-exponent - 1, '0') + digits;
    }
    std::memcpy(p, text.data(), text.size());
    return static_cast<std::size_t>(p - out) + text.size();
  }
};
