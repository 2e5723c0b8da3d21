// Wall clock: the system clock by default, an injected source in tests.
#include "engine/services/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::int64_t SystemMicrosSinceUnixEpoch() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime SystemUtc() {
  const std::int64_t micros = SystemMicrosSinceUnixEpoch();
  const std::int64_t seconds = micros / 1'000'000 - (micros % 1'000'000 < 0 ? 1 : 0);
  const std::int64_t rest = micros - seconds * 1'000'000;
  return DateTime::FromMicros(DateTime::FromUnixSeconds(seconds).Micros() + rest);
}

// The machine's offset from universal time at this moment (daylight saving included).
Duration SystemLocalOffset(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return Duration{};
  return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace

DateTime WallClock::NowUtc() const {
  return source_ ? source_() : SystemUtc();
}

DateTime WallClock::NowLocal() const {
  if (source_) return source_() + localOffset_;
  const DateTime utc = SystemUtc();
  return utc + SystemLocalOffset(utc.ToUnixSeconds());
}

void WallClock::SetSource(std::function<DateTime()> utcNow, Duration localOffset) {
  source_ = std::move(utcNow);
  localOffset_ = localOffset;
}

void WallClock::UseSystemClock() {
  source_ = nullptr;
  localOffset_ = Duration{};
}

}  // namespace engine
