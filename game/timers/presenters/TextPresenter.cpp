// Draws a plain number into a text; a real number gets a text before and after it.
#include "game/timers/presenters/TextPresenter.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace Presenters {

void TextPresenter::Draw(Dto::IntNumberDto dto) {
  if (!uiText) return;
  uiText->text = fmt::format("{}", dto.value);
}

// The shortest text that reads back as the same float, the same in every locale.
void TextPresenter::Draw(Dto::FloatNumberDto dto) {
  if (!uiText) return;
  uiText->text = suffix_start + fmt::format("{}", dto.value) + suffix_end;
}

}  // namespace Presenters
