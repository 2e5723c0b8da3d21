// Tests of the wall clock: an injected source for tests, the system clock otherwise.
#include "engine/services/WallClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WallClock, AnInjectedSourceGivesUniversalTimeAndLocalTimeWithItsOffset) {
  WallClock clock;
  DateTime now = DateTime::FromCivil(2024, 3, 10, 22, 30, 0);
  // The source holds now by reference, so moving now later moves the clock. Three hours on top of
  // 22:30 gives 01:30 on the next day, which also checks the date change.
  clock.SetSource([&now] { return now; }, std::chrono::hours(3));
  EXPECT_EQ(clock.NowUtc().ToText(), "2024-03-10 22:30:00");
  EXPECT_EQ(clock.NowLocal().ToText(), "2024-03-11 01:30:00");
  now = now.AddMinutes(1);
  EXPECT_EQ(clock.NowUtc().ToText(), "2024-03-10 22:31:00");
  EXPECT_FALSE(clock.UsesSystemClock());
}

TEST(WallClock, TheSystemClockGivesTheCurrentYear) {
  WallClock clock;
  EXPECT_TRUE(clock.UsesSystemClock());
  EXPECT_GE(clock.NowUtc().Year(), 2024);
  const Duration offset = clock.NowLocal() - clock.NowUtc();
  // Real time zones reach 14 hours from UTC; the extra hour leaves room for the two clocks being
  // read at slightly different moments.
  EXPECT_LE(std::chrono::abs(offset), std::chrono::hours(15));
}

TEST(WallClock, GoingBackToTheSystemClockDropsTheInjectedSource) {
  WallClock clock;
  // A source stuck at the lowest date would fail the year check below.
  clock.SetSource([] { return DateTime::MinValue(); }, Duration{});
  clock.UseSystemClock();
  EXPECT_GE(clock.NowUtc().Year(), 2024);
}

}  // namespace
}  // namespace engine
