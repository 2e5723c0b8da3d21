// Draws a plain number into a text; a real number gets a text before and after it.
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "game/timers/dto/FloatNumberDto.h"
#include "game/timers/dto/IntNumberDto.h"

namespace engine {
class Text;
}

namespace Presenters {

class TextPresenter : public engine::Component {
 public:
  engine::Text* uiText = nullptr;
  std::string suffix_end;    // after a real number
  std::string suffix_start;  // before a real number

  // Whole numbers are drawn bare: the suffixes belong to real numbers only.
  void Draw(Dto::IntNumberDto dto);
  void Draw(Dto::FloatNumberDto dto);
};

}  // namespace Presenters
