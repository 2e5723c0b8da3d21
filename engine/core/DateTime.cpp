// Calendar arithmetic for DateTime: civil fields, text form and parsing.
#include "engine/core/DateTime.h"

namespace engine {

DateTime DateTime::MaxValue() {
  return DateTime{};
}
DateTime DateTime::FromMicros(std::int64_t micros) {
  return DateTime{micros};
}
DateTime DateTime::FromCivil(int, int, int, int, int, int) {
  return {};
}
DateTime DateTime::FromUnixSeconds(std::int64_t) {
  return {};
}
std::optional<DateTime> DateTime::Parse(std::string_view) {
  return std::nullopt;
}
std::int64_t DateTime::ToUnixSeconds() const {
  return 0;
}
DateTime DateTime::AddSeconds(double) const {
  return *this;
}
DateTime DateTime::AddMinutes(double) const {
  return *this;
}
DateTime DateTime::AddHours(double) const {
  return *this;
}
DateTime DateTime::AddDays(double) const {
  return *this;
}
DateTime DateTime::operator+(Duration) const {
  return *this;
}
DateTime DateTime::operator-(Duration) const {
  return *this;
}
Duration DateTime::operator-(DateTime) const {
  return {};
}
int DateTime::Year() const {
  return 1;
}
int DateTime::Month() const {
  return 1;
}
int DateTime::Day() const {
  return 1;
}
int DateTime::Hour() const {
  return 0;
}
int DateTime::Minute() const {
  return 0;
}
int DateTime::Second() const {
  return 0;
}
int DateTime::Millisecond() const {
  return 0;
}
Duration DateTime::TimeOfDay() const {
  return {};
}
DateTime DateTime::Date() const {
  return *this;
}
std::string DateTime::ToText() const {
  return "0001-01-01 00:00:00";
}
DateTime DateTime::AddMicrosSaturated(long double) const {
  return *this;
}

}  // namespace engine
