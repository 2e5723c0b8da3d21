// A number a person types, with the range it must lie in, said in plain words.
#include "frontends/sim/NumberRange.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

std::optional<double> NumberRange::Read(std::string_view text) const {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  double value = 0;
  if (whole) {
    long long n = 0;
    // from_chars skips no leading space and takes no plus sign, and it stops at the first
    // character that doesn't fit. Comparing end with last therefore refuses "1.5" here, as well as
    // "12x".
    const auto [end, error] = std::from_chars(first, last, n);
    if (text.empty() || error != std::errc{} || end != last) return std::nullopt;
    value = static_cast<double>(n);
  } else {
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
  }
  // Both ends of the range are allowed.
  if (!(value >= min && value <= max)) return std::nullopt;
  return value;
}

std::string NumberRange::Words() const {
  const std::string range = fmt::format("{} number from {} to {}", whole ? "a whole" : "a", min, max);
  // Tests the first character, so unit may be empty but must not be null.
  return *unit ? fmt::format("{} ({})", range, unit) : range;
}
