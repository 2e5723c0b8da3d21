// Calendar arithmetic for DateTime: civil fields, saturating arithmetic, text form and parsing.
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

// Keeps a moment as one count of microseconds from 0001-01-01, held between 0 and kMaxMicros.
// Calendar fields turn into a day number and back through DaysFromCivil and CivilFromDays, while
// the time of day is plain division and remainder of the count. Those round down correctly because
// the count is never negative. Factories clamp or check their input and arithmetic passes through
// a clamp, so later code can rely on that range.
constexpr std::int64_t kMicrosPerMinute = 60 * DateTime::kMicrosPerSecond;
constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
// 10000-01-01 is the first day past the calendar.
constexpr std::int64_t kDaysInCalendar = 3'652'059;
constexpr std::int64_t kMaxMicros = kDaysInCalendar * DateTime::kMicrosPerDay - 1;

struct Civil {
  int year;
  int month;
  int day;
};

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table directly, so callers must bring it into 1..12 first.
int DaysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date, counting in 400-year eras that start in March.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts a leap day last in its
  // year.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the year with 1 March as 0: 1 April gives (153 * 1 + 2) / 5 = 31, and 29 February gives
  // 337 + 28 = 365.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468 + kUnixEpochDays;
}

Civil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days - kUnixEpochDays + 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  // Takes out the leap days passed so far before dividing by 365. Day 1460 is the leap day closing
  // year 3: (1460 - 1) / 365 = 3, where a bare division would give 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 /
  // 153 = 1, April.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

// NaN becomes the start of the calendar and infinities land on its ends. The limits are tested
// before rounding because llround has no defined result for values outside its range.
std::int64_t ClampMicros(long double micros) {
  if (std::isnan(micros) || micros <= 0) return 0;
  if (micros >= static_cast<long double>(kMaxMicros)) return kMaxMicros;
  return static_cast<std::int64_t>(std::llround(micros));
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
  // Signs and spaces fail like any other non-digit. Callers ask for at most six digits, so the int
  // cannot overflow.
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsAt(std::string_view text, std::size_t pos, char c) {
  return pos < text.size() && text[pos] == c;
}

}  // namespace

DateTime DateTime::MaxValue() {
  return DateTime{kMaxMicros};
}

DateTime DateTime::FromMicros(std::int64_t micros) {
  return DateTime{std::clamp<std::int64_t>(micros, 0, kMaxMicros)};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // Year and month are clamped before the day, whose limit depends on both: 2023-02-31 becomes
  // 2023-02-28.
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const std::int64_t micros =
      DaysFromCivil(year, month, day) * kMicrosPerDay + std::clamp(hour, 0, 23) * kMicrosPerHour +
      std::clamp(minute, 0, 59) * kMicrosPerMinute + std::clamp(second, 0, 59) * kMicrosPerSecond;
  return DateTime{micros};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t kEpochSeconds = kUnixEpochDays * 86'400;
  constexpr std::int64_t kMaxSeconds = kMaxMicros / kMicrosPerSecond;
  // Clamped before the epoch offset is added, so even extreme inputs cannot overflow the sum or
  // the multiplication.
  const std::int64_t sinceStart =
      std::clamp<std::int64_t>(seconds, -kEpochSeconds, kMaxSeconds - kEpochSeconds);
  return DateTime{(sinceStart + kEpochSeconds) * kMicrosPerSecond};
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Drops the fraction towards the past, also before 1970: half a second before the epoch gives
  // -1, not 0.
  const std::int64_t seconds = micros_ / kMicrosPerSecond;
  return seconds - kUnixEpochDays * 86'400;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS[.f..f]
  if (text.size() < 19 || !IsAt(text, 4, '-') || !IsAt(text, 7, '-') ||
      !(IsAt(text, 10, ' ') || IsAt(text, 10, 'T')) || !IsAt(text, 13, ':') || !IsAt(text, 16, ':')) {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The month is tested before DaysInMonth uses it. With every field in range, the clamps in
  // FromCivil change nothing, so a bad date is refused rather than adjusted.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (text.size() > 19) {
    const std::size_t digits = text.size() - 20;
    if (!IsAt(text, 19, '.') || digits < 1 || digits > 6) return std::nullopt;
    const auto value = Digits(text, 20, digits);
    if (!value) return std::nullopt;
    fraction = *value;
    // Scales a short fraction up to microseconds: ".5" reads as 5 and becomes 500000.
    for (std::size_t i = digits; i < 6; ++i) fraction *= 10;
  }
  return DateTime{FromCivil(*year, *month, *day, *hour, *minute, *second).micros_ + fraction};
}

DateTime DateTime::AddMicrosSaturated(long double micros) const {
  return DateTime{ClampMicros(static_cast<long double>(micros_) + micros)};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return AddMicrosSaturated(static_cast<long double>(seconds) * kMicrosPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddMicrosSaturated(static_cast<long double>(minutes) * kMicrosPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
  return AddMicrosSaturated(static_cast<long double>(hours) * kMicrosPerHour);
}
DateTime DateTime::AddDays(double days) const {
  return AddMicrosSaturated(static_cast<long double>(days) * kMicrosPerDay);
}

// Durations are whole nanoseconds; the calendar keeps whole microseconds, so the rest is dropped.
DateTime DateTime::operator+(Duration d) const {
  return AddMicrosSaturated(static_cast<long double>(d.count() / 1000));
}
DateTime DateTime::operator-(Duration d) const {
  return AddMicrosSaturated(-static_cast<long double>(d.count() / 1000));
}

// The calendar spans more than a Duration can hold (about 292 years); longer spans saturate.
Duration DateTime::operator-(DateTime other) const {
  // The largest microsecond count that still fits in 64 bits once multiplied by 1000.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  const std::int64_t micros = std::clamp(micros_ - other.micros_, -kLimit, kLimit);
  return Duration{micros * 1000};
}

int DateTime::Year() const {
  return CivilFromDays(micros_ / kMicrosPerDay).year;
}
int DateTime::Month() const {
  return CivilFromDays(micros_ / kMicrosPerDay).month;
}
int DateTime::Day() const {
  return CivilFromDays(micros_ / kMicrosPerDay).day;
}
int DateTime::Hour() const {
  // For 13:45:30 the remainder is 49530 seconds' worth, and dividing by an hour gives 13.
  return static_cast<int>(micros_ % kMicrosPerDay / kMicrosPerHour);
}
int DateTime::Minute() const {
  return static_cast<int>(micros_ % kMicrosPerHour / kMicrosPerMinute);
}
int DateTime::Second() const {
  return static_cast<int>(micros_ % kMicrosPerMinute / kMicrosPerSecond);
}
int DateTime::Millisecond() const {
  return static_cast<int>(micros_ % kMicrosPerSecond / 1000);
}
Duration DateTime::TimeOfDay() const {
  return Duration{micros_ % kMicrosPerDay * 1000};
}
DateTime DateTime::Date() const {
  return DateTime{micros_ - micros_ % kMicrosPerDay};
}

std::string DateTime::ToText() const {
  const Civil c = CivilFromDays(micros_ / kMicrosPerDay);
  std::string text =
      fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
  if (const std::int64_t fraction = micros_ % kMicrosPerSecond; fraction != 0) {
    // Padded to six digits so that 5 milliseconds reads ".005000", which Parse turns back into the
    // same value.
    text += fmt::format(".{:06}", fraction);
  }
  return text;
}

}  // namespace engine
