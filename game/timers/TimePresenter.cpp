// Draws a countdown's remaining time as "hh : mm : ss" into a text.
#include "game/timers/TimePresenter.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

void TimePresenter::Draw_time(Dto::TimeNumbersDto dto) {
  if (!uiText) return;
  uiText->text = fmt::format("{:02} : {:02} : {:02}", dto.time.Hour(), dto.time.Minute(), dto.time.Second());
}
