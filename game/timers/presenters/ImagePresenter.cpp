// Drains an image's fill with a countdown: full at the start, empty at zero.
#include "game/timers/presenters/ImagePresenter.h"

#include "engine/ui/Image.h"

namespace Presenters {
namespace {

int WholeSecondsOfDay(const engine::DateTime& t) {
  return t.Hour() * 3600 + t.Minute() * 60 + t.Second();
}

}  // namespace

void ImagePresenter::Draw(Dto::TimeNumbersDto dto) {
  if (!image) return;
  const auto remaining = static_cast<float>(WholeSecondsOfDay(dto.time));
  const auto full = static_cast<float>(WholeSecondsOfDay(dto.TimeOriginal));
  image->fillAmount = full > 0 ? remaining / full : 0.0f;
}

}  // namespace Presenters
