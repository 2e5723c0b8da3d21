// Draws a countdown's remaining time as "hh : mm : ss" into a text.
#pragma once

#include "engine/object/Component.h"
#include "game/timers/dto/TimeNumbersDto.h"

namespace engine {
class Text;
}

class TimePresenter : public engine::Component {
 public:
  engine::Text* uiText = nullptr;

  // Only the time of day is shown, so the hours run 0 to 23.
  void Draw_time(Dto::TimeNumbersDto dto);
};
