// The current local and universal date-time, from the system clock or from a source a test injects.
#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace engine {

class WallClock {
 public:
  WallClock() = default;

  DateTime NowUtc() const;
  DateTime NowLocal() const;

  // Replaces the system clock: utcNow gives universal time, local time is utcNow() + localOffset.
  void SetSource(std::function<DateTime()> utcNow, Duration localOffset);
  void UseSystemClock();
  bool UsesSystemClock() const { return !source_; }

 private:
  std::function<DateTime()> source_;
  Duration localOffset_{};
};

}  // namespace engine
