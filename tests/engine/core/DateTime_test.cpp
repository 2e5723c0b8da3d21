// Tests of the calendar date-time: fields, arithmetic, text form and parsing.
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Checks a date-time held as a count of microseconds from midnight of 0001-01-01 up to the last
// microsecond of year 9999. Arithmetic that would leave this range stops at the nearer end, and
// building from fields clamps each one, but parsing is strict and gives no value for text it
// doesn't accept in full. The text form must read back to the same value. The tests share no
// state, except that the last one changes the process-wide locale and has to put it back.
TEST(DateTime, TheSmallestValueIsMidnightOfTheFirstDay) {
  const DateTime min = DateTime::MinValue();
  EXPECT_EQ(min.Micros(), 0);
  EXPECT_EQ(min.Year(), 1);
  EXPECT_EQ(min.Month(), 1);
  EXPECT_EQ(min.Day(), 1);
  EXPECT_EQ(min.ToText(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime(), min);
}

TEST(DateTime, FiveMinutesOnTheFirstDayReadsAsZeroFiveZeroZero) {
  const DateTime t = DateTime::MinValue().AddMinutes(5);
  EXPECT_EQ(t.ToText(), "0001-01-01 00:05:00");
  EXPECT_EQ(t.Hour(), 0);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 0);
  EXPECT_EQ(t.TimeOfDay(), std::chrono::minutes(5));
}

TEST(DateTime, AddingHoursMinutesAndSecondsMovesTheClock) {
  const DateTime t = DateTime::MinValue().AddHours(5).AddMinutes(59).AddSeconds(30);
  EXPECT_EQ(t.Hour(), 5);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.AddHours(-2).Hour(), 3);
  EXPECT_EQ((t + std::chrono::seconds(30)).ToText(), "0001-01-01 06:00:00");
  EXPECT_EQ((t - std::chrono::minutes(59)).ToText(), "0001-01-01 05:00:30");
}

TEST(DateTime, TheTimeOfDayRollsOverIntoTheNextDay) {
  // 23:59 plus two minutes carries through day, month and year at once, and the time of day starts
  // again from zero.
  const DateTime t = DateTime::FromCivil(2023, 12, 31, 23, 59, 0).AddMinutes(2);
  EXPECT_EQ(t.ToText(), "2024-01-01 00:01:00");
  EXPECT_EQ(t.TimeOfDay(), std::chrono::minutes(1));
}

TEST(DateTime, GoingBelowTheFirstDayStopsAtTheSmallestValue) {
  EXPECT_EQ(DateTime::MinValue().AddHours(-3), DateTime::MinValue());
  // 1:30 less two hours would be half an hour before the first day. The result is held at the
  // start and does not wrap round to 23:30.
  EXPECT_EQ(DateTime::MinValue().AddMinutes(90).AddHours(-2), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue() - std::chrono::seconds(1), DateTime::MinValue());
}

TEST(DateTime, GoingPastTheLastDayStopsAtTheLargestValue) {
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(10), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().ToText(), "9999-12-31 23:59:59.999999");
  // A billion days is about 8.6e19 microseconds, more than 64 bits can hold, so the limit has to
  // be applied before the amount becomes an integer.
  EXPECT_EQ(DateTime::MinValue().AddDays(1e9), DateTime::MaxValue());
}

TEST(DateTime, NotANumberOfSecondsChangesNothing) {
  // NaN is not a time; the value saturates at the smallest value rather than becoming undefined.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(std::nan("")), DateTime::MinValue());
}

TEST(DateTime, TheDifferenceOfTwoDateTimesIsADuration) {
  const DateTime a = DateTime::MinValue().AddMinutes(10);
  const DateTime b = DateTime::MinValue().AddSeconds(30);
  EXPECT_EQ(a - b, std::chrono::seconds(570));
  EXPECT_EQ(b - a, -std::chrono::seconds(570));
}

TEST(DateTime, ComparisonsFollowTheCalendar) {
  const DateTime a = DateTime::FromCivil(2020, 2, 29);
  const DateTime b = DateTime::FromCivil(2020, 3, 1);
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_NE(a, b);
  // 2020 is a leap year, so the day after 28 February is the 29th and 1 March follows that.
  EXPECT_EQ(a.AddDays(1), b);
}

TEST(DateTime, UnixSecondsCountFromNineteenSeventy) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToText(), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToText(), "2023-11-14 22:13:20");
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToUnixSeconds(), 1'700'000'000);
  // 719,162 days lie between 0001-01-01 and 1970-01-01, and times 86,400 that gives this number of
  // seconds.
  EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue());
  // Turning this into microseconds would overflow, so it must be caught before the multiplication.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
}

TEST(DateTime, EveryDayOfTheCalendarKeepsItsFields) {
  // Years 1 to 9999 have 9999 * 365 + 2424 leap days = 3,652,059 days, so the last index,
  // 3,652,058, is 9999-12-31. The loop takes each day to its fields and back, and the assertion
  // stops at the first wrong day instead of printing millions.
  for (std::int64_t day = 0; day < 3'652'059; day += 1) {
    const DateTime t = DateTime::FromMicros(day * DateTime::kMicrosPerDay);
    ASSERT_EQ(DateTime::FromCivil(t.Year(), t.Month(), t.Day()), t) << day;
  }
}

class DateTimeText : public ::testing::TestWithParam<std::string> {};

TEST_P(DateTimeText, TheTextReadsBackToTheSameValue) {
  const auto parsed = DateTime::Parse(GetParam());
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->ToText(), GetParam());
  EXPECT_EQ(DateTime::Parse(parsed->ToText()), parsed);
}

// Each text must be in exactly the form ToText writes: no fraction for whole seconds, otherwise
// all six digits. "10.25" would parse, but it would come back as "10.250000" and fail the
// comparison.
INSTANTIATE_TEST_SUITE_P(Values, DateTimeText,
                         ::testing::Values("0001-01-01 00:00:00", "0001-01-01 00:05:00",
                                           "0001-01-01 23:59:59", "1970-01-01 00:00:00",
                                           "2000-02-29 12:34:56", "2024-02-29 06:00:00",
                                           "9999-12-31 23:59:59", "2023-06-15 08:09:10.250000"));

class DateTimeJunk : public ::testing::TestWithParam<std::string> {};

TEST_P(DateTimeJunk, TextThatIsNotADateTimeIsRejected) {
  EXPECT_FALSE(DateTime::Parse(GetParam()).has_value());
}

// Besides impossible dates and times, the list holds near misses a lenient reader would take:
// spaces at either end, a point without digits, a seventh fraction digit, a one-digit month and a
// signed year. The last text is given its length, 20, to keep the zero byte after its 19
// characters; a reader that stops at the terminator would accept it.
INSTANTIATE_TEST_SUITE_P(Texts, DateTimeJunk,
                         ::testing::Values("", "abc", "0001-01-01", "00:05:00", "2023-02-29 00:00:00",
                                           "2023-13-01 00:00:00", "2023-00-10 00:00:00",
                                           "0000-01-01 00:00:00", "2023-01-01 24:00:00",
                                           "2023-01-01 00:60:00", "2023-01-01 00:00:60",
                                           " 2023-01-01 00:00:00", "2023-01-01 00:00:00 ",
                                           "2023-01-01 00:00:00.", "2023-01-01 00:00:00.1234567",
                                           "2023-1-01 00:00:00", "+023-01-01 00:00:00", "2023/01/01 00:00:00",
                                           "2023-01-01 00:00:0x", "1/1/0001 12:05:00 AM",
                                           std::string("2023-01-01 00:00:00\0", 20)));

TEST(DateTime, TheSeparatorMayBeTheLetterT) {
  EXPECT_EQ(DateTime::Parse("2023-01-02T03:04:05"), DateTime::FromCivil(2023, 1, 2, 3, 4, 5));
}

TEST(DateTime, FractionsOfASecondAreReadToTheMicrosecond) {
  const auto t = DateTime::Parse("0001-01-01 00:00:01.5");
  ASSERT_TRUE(t);
  // Fraction digits count by their place, so ".5" is 500,000 microseconds and not 5.
  EXPECT_EQ(t->Micros(), 1'500'000);
  EXPECT_EQ(t->Millisecond(), 500);
}

TEST(DateTime, OutOfRangeCivilFieldsAreClampedIntoTheCalendar) {
  EXPECT_EQ(DateTime::FromCivil(2023, 2, 31).ToText(), "2023-02-28 00:00:00");
  // Year, month and day 0 go up to 1, hour -1 goes up to 0, and minute and second 99 come down to
  // 59.
  EXPECT_EQ(DateTime::FromCivil(0, 0, 0, -1, 99, 99).ToText(), "0001-01-01 00:59:59");
}

TEST(DateTime, TheTextDoesNotDependOnTheMachinesLocale) {
  const std::string before = DateTime::FromCivil(2023, 6, 15, 8, 9, 10).ToText();
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied because the string setlocale returns may be overwritten by the next call to it.
  const std::string saved = previous ? previous : "C";
  // The German locale may not be installed; the environment's own locale then stands in, and the
  // checks still have to hold.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "");
  EXPECT_EQ(DateTime::FromCivil(2023, 6, 15, 8, 9, 10).ToText(), before);
  EXPECT_EQ(DateTime::Parse(before), DateTime::FromCivil(2023, 6, 15, 8, 9, 10));
  // The locale belongs to the whole process, so leaving it changed would affect tests that run
  // later.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace engine
