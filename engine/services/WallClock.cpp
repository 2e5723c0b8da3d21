// Wall clock: the system clock by default, an injected source in tests.
#include "engine/services/WallClock.h"

namespace engine {

DateTime WallClock::NowUtc() const {
  return source_ ? source_() : DateTime{};
}
DateTime WallClock::NowLocal() const {
  return NowUtc() + localOffset_;
}
void WallClock::SetSource(std::function<DateTime()> utcNow, Duration localOffset) {
  source_ = std::move(utcNow);
  localOffset_ = localOffset;
}
void WallClock::UseSystemClock() {
  source_ = nullptr;
}

}  // namespace engine
