// Drains an image's fill with a countdown: full at the start, empty at zero.
#pragma once

#include "engine/object/Component.h"
#include "game/timers/dto/TimeNumbersDto.h"

namespace engine {
class Image;
}

namespace Presenters {

class ImagePresenter : public engine::Component {
 public:
  engine::Image* image = nullptr;

  // A countdown with no full duration has nothing left to show: the fill is 0.
  void Draw(Dto::TimeNumbersDto dto);
};

}  // namespace Presenters
