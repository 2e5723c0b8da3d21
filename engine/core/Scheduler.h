// The event queues behind the world's clock: two four-way heaps (game time, real time), lazy cancellation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class Object;

// Each event lives in a slot; the heaps hold (due, order, slot, generation) entries. Cancelling frees the
// slot at once and leaves its heap entry behind, to be skipped when it reaches the top (or dropped when
// stale entries pile up). Events owned by an object are chained through their slots, so destroying the
// object cancels them without a search.
class Scheduler {
 public:
  enum class Clock : std::uint8_t { Game = 0, Real = 1 };

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `last`: among events due at the same moment, it runs after every one booked without it, whenever
  // they were booked (in booking order among themselves).
  EventId Schedule(Clock clock, Duration due, std::function<void()> fn, const Object* owner,
                   bool last = false);
  // Books an event in a place of the booking order that an earlier booking took (OrderOf): an event
  // moved only because the pace of its clock changed keeps its turn among events due with it.
  EventId ScheduleInTurn(Clock clock, Duration due, std::function<void()> fn, const Object* owner,
                         std::uint64_t order);
  // The place in the booking order of a pending event; none once it has run or was cancelled.
  std::optional<std::uint64_t> OrderOf(EventId id) const;
  void Cancel(EventId id);
  bool IsPending(EventId id) const;
  std::size_t PendingCount() const { return pending_; }
  // Grows with every booking and every event that leaves (run, cancelled or cleared): while it stands
  // still, Peek finds the same heads as before.
  std::uint64_t Changes() const { return changes_; }

  struct Head {
    Duration due;
    std::uint64_t order;
  };
  // The earliest pending event of a clock; false when there is none.
  bool Peek(Clock clock, Head& head);
  // Takes the earliest event of a clock out of the queue and returns its function; call after Peek.
  std::function<void()> Pop(Clock clock);
  // The next place in the booking order, for an event its caller keeps outside the queues (the world's
  // fixed step): compared by (due, order) with Peek's head, it sorts exactly as a queued event would.
  std::uint64_t TakeOrder() { return nextOrder_++; }

  void CancelOwned(Object& owner);
  void Clear();

 private:
  struct Slot {
    std::function<void()> fn;
    std::uint64_t order = 0;
    Object* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = kNone;
    std::uint32_t nextOwned = kNone;
    bool pending = false;
  };
  struct Entry {
    std::int64_t due;
    std::uint64_t order;
    std::uint32_t slot;
    std::uint32_t generation;
  };
  // Orders the heap as a min-heap on (due, order).
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // Set in the order of an event booked `last`: it sorts after every plain order of the same due time.
  static constexpr std::uint64_t kLast = std::uint64_t{1} << 63;

  static EventId MakeId(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<EventId>(generation) << 32) | (static_cast<EventId>(slot) + 1);
  }
  bool Live(const Entry& e) const { return slots_[e.slot].generation == e.generation; }
  void Free(std::uint32_t slot);
  void Link(std::uint32_t slot, Object& owner);
  void Unlink(std::uint32_t slot);
  static void SiftUp(std::vector<Entry>& heap, std::size_t i);
  static void SiftDown(std::vector<Entry>& heap, std::size_t i);
  static void PopFront(std::vector<Entry>& heap);
  void DropStale(std::vector<Entry>& heap);
  void CompactIfStale();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Entry> heaps_[2];
  std::uint64_t nextOrder_ = 0;
  std::size_t pending_ = 0;
  std::size_t stale_ = 0;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
