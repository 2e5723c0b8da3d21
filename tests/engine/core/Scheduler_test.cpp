// Tests of the event queues: order, cancellation, stale entries and owner chains.
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Clock = Scheduler::Clock;

// Tests the Scheduler by itself, with no world to advance its clocks: events are booked with a due
// time and then run through Drain. It repeats Peek and Pop until Peek finds no live event; Pop
// only hands back the callback, and the second pair of parentheses runs it. Due times are not
// compared with any current time, so events run however far off they are, and one booked on the
// same clock by a callback would run too.
void Drain(Scheduler& s, Clock clock) {
  Scheduler::Head head{};
  while (s.Peek(clock, head)) s.Pop(clock)();
}

TEST(Scheduler, PopsEventsByDueTimeThenBySchedulingOrder) {
  Scheduler s;
  std::vector<int> ran;
  s.Schedule(
      Clock::Game, Milliseconds(30), [&] { ran.push_back(3); }, nullptr);
  s.Schedule(
      Clock::Game, Milliseconds(10), [&] { ran.push_back(1); }, nullptr);
  s.Schedule(
      Clock::Game, Milliseconds(20), [&] { ran.push_back(2); }, nullptr);
  // Due at the same time as event 1 but booked later, so it must run right after it and before
  // event 2.
  s.Schedule(
      Clock::Game, Milliseconds(10), [&] { ran.push_back(11); }, nullptr);
  Drain(s, Clock::Game);
  EXPECT_EQ(ran, (std::vector<int>{1, 11, 2, 3}));
}

TEST(Scheduler, CancelledEventsNeverRunAndAreNoLongerPending) {
  Scheduler s;
  bool ran = false;
  const EventId id = s.Schedule(
      Clock::Game, Milliseconds(5), [&] { ran = true; }, nullptr);
  EXPECT_TRUE(s.IsPending(id));
  s.Cancel(id);
  EXPECT_FALSE(s.IsPending(id));
  Scheduler::Head head{};
  EXPECT_FALSE(s.Peek(Clock::Game, head));
  EXPECT_FALSE(ran);
  EXPECT_EQ(s.PendingCount(), 0u);
}

TEST(Scheduler, CancellingTwiceOrAfterTheRunDoesNothing) {
  Scheduler s;
  int runs = 0;
  const EventId a = s.Schedule(
      Clock::Game, Milliseconds(1), [&] { ++runs; }, nullptr);
  s.Cancel(a);
  s.Cancel(a);
  const EventId b = s.Schedule(
      Clock::Game, Milliseconds(1), [&] { ++runs; }, nullptr);
  Drain(s, Clock::Game);
  // This event has already run, so its id is as dead as a cancelled one. The value kNoEvent is
  // accepted too.
  s.Cancel(b);
  s.Cancel(kNoEvent);
  EXPECT_EQ(runs, 1);
}

TEST(Scheduler, AReusedSlotGetsANewIdSoOldIdsStayDead) {
  Scheduler s;
  const EventId a = s.Schedule(
      Clock::Game, Milliseconds(1), [] {}, nullptr);
  s.Cancel(a);
  // Booking straight after the cancel invites reuse of the freed slot. With an equal id, whoever
  // still held the old one could cancel this new event.
  const EventId b = s.Schedule(
      Clock::Game, Milliseconds(1), [] {}, nullptr);
  EXPECT_NE(a, b);
  EXPECT_FALSE(s.IsPending(a));
  EXPECT_TRUE(s.IsPending(b));
  s.Cancel(a);
  EXPECT_TRUE(s.IsPending(b));
}

TEST(Scheduler, GameAndRealQueuesAreSeparate) {
  Scheduler s;
  s.Schedule(
      Clock::Real, Milliseconds(1), [] {}, nullptr);
  Scheduler::Head head{};
  EXPECT_FALSE(s.Peek(Clock::Game, head));
  EXPECT_TRUE(s.Peek(Clock::Real, head));
  EXPECT_EQ(head.due, Milliseconds(1));
}

TEST(Scheduler, ManyCancelsWithoutRunsDoNotPileUp) {
  Scheduler s;
  // Each event is cancelled before the next is booked, so at most one is pending at a time despite
  // the 100000 bookings.
  for (int i = 0; i < 100000; ++i) {
    s.Cancel(s.Schedule(
        Clock::Game, Milliseconds(i), [] {}, nullptr));
  }
  EXPECT_EQ(s.PendingCount(), 0u);
  Scheduler::Head head{};
  EXPECT_FALSE(s.Peek(Clock::Game, head));
}

TEST(Scheduler, AfterManyCancelsTheSurvivorsStillRunInTimeOrder) {
  Scheduler s;
  std::vector<EventId> ids;
  std::vector<std::int64_t> ran;
  // A fixed seed repeats the same sequence in every run. It must not be zero, because shifts and
  // exclusive ors would then yield zero forever.
  std::uint64_t x = 12345;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  for (int i = 0; i < 5000; ++i) {
    // Only 1000 due times for 5000 events, so many events share one.
    const std::int64_t due = static_cast<std::int64_t>(next() % 1000);
    ids.push_back(s.Schedule(
        Clock::Game, Duration{due}, [&ran, due] { ran.push_back(due); }, nullptr));
  }
  std::size_t cancelled = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Remainders 0, 1 and 2 out of 5 cancel, so about 3000 of the 5000 events go, scattered
    // through the queue.
    if (next() % 5 < 3) {
      s.Cancel(ids[i]);
      ++cancelled;
    }
  }
  Drain(s, Clock::Game);
  EXPECT_EQ(ran.size(), ids.size() - cancelled);
  // Equal neighbours count as sorted, so this checks due times but not the order within a tie.
  EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

TEST(Scheduler, PeekSkipsCancelledHeadsAndFindsTheNextLiveEvent) {
  Scheduler s;
  std::vector<int> ran;
  const EventId first = s.Schedule(
      Clock::Game, Milliseconds(1), [&] { ran.push_back(1); }, nullptr);
  s.Schedule(
      Clock::Game, Milliseconds(2), [&] { ran.push_back(2); }, nullptr);
  s.Cancel(first);
  Scheduler::Head head{};
  ASSERT_TRUE(s.Peek(Clock::Game, head));
  EXPECT_EQ(head.due, Milliseconds(2));
  Drain(s, Clock::Game);
  EXPECT_EQ(ran, (std::vector<int>{2}));
}

// The world's loop looks at the heads again only when this count has moved.
TEST(Scheduler, ChangesMoveWithEveryBookingRunCancelAndClearButNotWithALook) {
  Scheduler s;
  std::uint64_t last = s.Changes();
  // Each call also resets the baseline, so a check covers only what happened since the one before.
  auto moved = [&] {
    const bool result = s.Changes() != last;
    last = s.Changes();
    return result;
  };
  const EventId first = s.Schedule(
      Clock::Game, Milliseconds(1), [] {}, nullptr);
  EXPECT_TRUE(moved());
  s.Schedule(
      Clock::Real, Milliseconds(2), [] {}, nullptr);
  EXPECT_TRUE(moved());
  Scheduler::Head head{};
  s.Peek(Clock::Game, head);
  s.Peek(Clock::Real, head);
  s.TakeOrder();
  EXPECT_FALSE(moved());
  s.Cancel(first);
  EXPECT_TRUE(moved());
  // The id is already dead, so nothing changes and the count must stay put.
  s.Cancel(first);
  EXPECT_FALSE(moved());
  ASSERT_TRUE(s.Peek(Clock::Real, head));
  s.Pop(Clock::Real)();
  EXPECT_TRUE(moved());
  s.Schedule(
      Clock::Game, Milliseconds(3), [] {}, nullptr);
  // Called only to absorb the booking above, so that the last check sees the effect of Clear
  // alone.
  moved();
  s.Clear();
  EXPECT_TRUE(moved());
}

}  // namespace
}  // namespace engine
