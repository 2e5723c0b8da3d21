// The event queues behind the world's clock: scheduling, lazy cancellation and owner chains.
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/object/Object.h"

namespace engine {

// Books timed callbacks on two clocks and hands them back earliest first. Booking fills a slot,
// pushes an entry into that clock's heap and returns an id built from slot and generation. The
// caller then uses Peek, which clears dead entries off the top, and Pop, which takes out the
// function for the caller to run. Cancelling frees just the slot, so stale_ counts the dead
// entries left in the heaps until Peek or a compaction removes them.
EventId Scheduler::Schedule(Clock clock, Duration due, std::function<void()> fn, const Object* owner,
                            bool last) {
  const std::uint64_t order = nextOrder_++;
  return ScheduleInTurn(clock, due, std::move(fn), owner, last ? order | kLast : order);
}

// The given order is stored unchanged, so one read through OrderOf keeps its kLast bit and the
// event still runs after plain ones due with it.
EventId Scheduler::ScheduleInTurn(Clock clock, Duration due, std::function<void()> fn, const Object* owner,
                                  std::uint64_t order) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.fn = std::move(fn);
  s.order = order;
  s.pending = true;
  if (owner) Link(slot, const_cast<Object&>(*owner));
  auto& heap = heaps_[static_cast<int>(clock)];
  heap.push_back(Entry{due.count(), order, slot, s.generation});
  SiftUp(heap, heap.size() - 1);
  ++pending_;
  ++changes_;
  return MakeId(slot, s.generation);
}

void Scheduler::Cancel(EventId id) {
  if (!IsPending(id)) return;
  // The low half of an id is slot + 1: slot 0 at generation 1 has id 0x100000001.
  Free(static_cast<std::uint32_t>((id & 0xffffffffu) - 1));
  ++stale_;
  CompactIfStale();
}

std::optional<std::uint64_t> Scheduler::OrderOf(EventId id) const {
  if (!IsPending(id)) return std::nullopt;
  return slots_[(id & 0xffffffffu) - 1].order;
}

bool Scheduler::IsPending(EventId id) const {
  const std::uint64_t low = id & 0xffffffffu;
  if (low == 0 || low > slots_.size()) return false;
  const Slot& s = slots_[low - 1];
  return s.pending && s.generation == static_cast<std::uint32_t>(id >> 32);
}

bool Scheduler::Peek(Clock clock, Head& head) {
  auto& heap = heaps_[static_cast<int>(clock)];
  while (!heap.empty() && !Live(heap.front())) {
    PopFront(heap);
    --stale_;
  }
  if (heap.empty()) return false;
  head = Head{Duration{heap.front().due}, heap.front().order};
  return true;
}

// Needs a live entry at the front, which a successful Peek on the same clock leaves there. The
// function is moved out before Free clears the slot; stale_ stays put because the heap entry goes
// too.
std::function<void()> Scheduler::Pop(Clock clock) {
  auto& heap = heaps_[static_cast<int>(clock)];
  const std::uint32_t slot = heap.front().slot;
  PopFront(heap);
  std::function<void()> fn = std::move(slots_[slot].fn);
  Free(slot);
  return fn;
}

void Scheduler::CancelOwned(Object& owner) {
  while (owner.firstEvent_ != kNone) {
    // Free unlinks the slot, which moves firstEvent_ on to the next one and so ends the loop.
    Free(owner.firstEvent_);
    ++stale_;
  }
  CompactIfStale();
}

void Scheduler::Clear() {
  // Moved out first: destroying a function may release objects that cancel events of their own.
  std::vector<Slot> slots = std::move(slots_);
  slots_.clear();
  freeSlots_.clear();
  heaps_[0].clear();
  heaps_[1].clear();
  for (Slot& s : slots) {
    if (s.owner) s.owner->firstEvent_ = kNone;
  }
  pending_ = 0;
  stale_ = 0;
  ++changes_;
}

void Scheduler::Free(std::uint32_t slot) {
  Slot& s = slots_[slot];
  Unlink(slot);
  s.fn = nullptr;
  s.pending = false;
  // Ids and heap entries made for the old booking stop matching here, so the slot can be reused at
  // once.
  ++s.generation;
  freeSlots_.push_back(slot);
  --pending_;
  ++changes_;
}

void Scheduler::Link(std::uint32_t slot, Object& owner) {
  Slot& s = slots_[slot];
  s.owner = &owner;
  s.prevOwned = kNone;
  s.nextOwned = owner.firstEvent_;
  if (owner.firstEvent_ != kNone) slots_[owner.firstEvent_].prevOwned = slot;
  owner.firstEvent_ = slot;
}

void Scheduler::Unlink(std::uint32_t slot) {
  Slot& s = slots_[slot];
  if (!s.owner) return;
  if (s.prevOwned != kNone) {
    slots_[s.prevOwned].nextOwned = s.nextOwned;
  } else {
    s.owner->firstEvent_ = s.nextOwned;
  }
  if (s.nextOwned != kNone) slots_[s.nextOwned].prevOwned = s.prevOwned;
  s.owner = nullptr;
  s.prevOwned = s.nextOwned = kNone;
}

// A four-way heap: half the depth of a binary one, and the four children of a node share cache lines.
void Scheduler::SiftUp(std::vector<Entry>& heap, std::size_t i) {
  const Entry e = heap[i];
  while (i > 0) {
    // Children of node i sit at 4i + 1 to 4i + 4, so 5 to 8 all give parent 1.
    const std::size_t parent = (i - 1) / 4;
    if (!Later{}(heap[parent], e)) break;
    heap[i] = heap[parent];
    i = parent;
  }
  heap[i] = e;
}

void Scheduler::SiftDown(std::vector<Entry>& heap, std::size_t i) {
  const std::size_t n = heap.size();
  const Entry e = heap[i];
  for (;;) {
    const std::size_t first = 4 * i + 1;
    if (first >= n) break;
    std::size_t best = first;
    const std::size_t last = std::min(first + 4, n);
    for (std::size_t c = first + 1; c < last; ++c)
      if (Later{}(heap[best], heap[c])) best = c;
    if (!Later{}(e, heap[best])) break;
    heap[i] = heap[best];
    i = best;
  }
  heap[i] = e;
}

void Scheduler::PopFront(std::vector<Entry>& heap) {
  heap.front() = heap.back();
  heap.pop_back();
  if (!heap.empty()) SiftDown(heap, 0);
}

void Scheduler::DropStale(std::vector<Entry>& heap) {
  std::erase_if(heap, [this](const Entry& e) { return !Live(e); });
  // Rebuilds the heap bottom up; with 10 entries it starts at node 2, the parent of entry 9. The
  // bound check matters for an empty heap, where i is 0.
  for (std::size_t i = heap.size() / 4 + 1; i-- > 0;)
    if (i < heap.size()) SiftDown(heap, i);
}

// With 700 pending, 1500 stale entries trigger a rebuild; with 800 they do not, as 1500 is below
// 1600.
void Scheduler::CompactIfStale() {
  // Many cancels with few runs (tweens restarted every frame, say) would otherwise grow the heaps.
  if (stale_ < 1024 || stale_ < 2 * pending_) return;
  DropStale(heaps_[0]);
  DropStale(heaps_[1]);
  stale_ = 0;
}

}  // namespace engine
