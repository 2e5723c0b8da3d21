// A countdown's state for the presenters: time left and full duration, as times of day on day one.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace Dto {

// Made fresh for every report; the receiver owns it.
struct TimeNumbersDto {
  // The remaining time: 1 January of year 1 at the remaining duration.
  engine::DateTime time;
  // Not filled by the countdown.
  engine::Duration time_raznica{};
  // The countdown's full duration, in the same form as `time`.
  engine::DateTime TimeOriginal;
  // Not filled by the countdown.
  float value = 0;
};

}  // namespace Dto
