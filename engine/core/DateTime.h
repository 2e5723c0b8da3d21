// A calendar date and time of day in microseconds since 0001-01-01 00:00:00, proleptic Gregorian.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace engine {

class DateTime {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
  static constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime{}; }
  static DateTime MaxValue();
  static DateTime FromMicros(std::int64_t micros);
  // Out-of-range fields are clamped into the calendar (month 1..12, day within the month, ...).
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // Reads "YYYY-MM-DD HH:MM:SS" (as ToText writes it, optional ".ffffff"); anything else gives nullopt.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Micros() const { return micros_; }
  std::int64_t ToUnixSeconds() const;

  // Results saturate at MinValue/MaxValue instead of leaving the calendar.
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  DateTime operator+(Duration d) const;
  DateTime operator-(Duration d) const;
  Duration operator-(DateTime other) const;
  DateTime& operator+=(Duration d) { return *this = *this + d; }
  DateTime& operator-=(Duration d) { return *this = *this - d; }
  auto operator<=>(const DateTime&) const = default;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  Duration TimeOfDay() const;
  DateTime Date() const;

  // "0001-01-01 00:05:00"; fractions of a second are written only when there are some.
  std::string ToText() const;

 private:
  constexpr explicit DateTime(std::int64_t micros) : micros_(micros) {}
  DateTime AddMicrosSaturated(long double micros) const;
  std::int64_t micros_ = 0;
};

}  // namespace engine
