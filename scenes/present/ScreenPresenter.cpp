// Screen bits from the screen marks whose objects are active.
#include "scenes/present/ScreenPresenter.h"

#include <cmath>

#include "engine/object/Scene.h"
#include "game/night/NightTime.h"
#include "scenes/present/ScreenMark.h"

namespace present {

// Bind collects the scene's screen marks and the first NightTime it meets; Present then sets a bit
// in the frame for each active mark, fills in the killer and page, and adds the clock's text.
// Present compares the kill screen with the previous call, so it is to run once per frame.
void ScreenPresenter::Bind(engine::Scene& scene) {
  marks_.clear();
  clock_ = nullptr;
  killUp_ = false;
  scene.ForEachObject([&](engine::GameObject& object) {
    for (const ScreenMark* mark : object.GetComponents<ScreenMark>()) marks_.push_back(mark);
    if (!clock_) clock_ = object.GetComponent<NightTime>();
  });
}

void ScreenPresenter::Present(Frame& frame) {
  for (const ScreenMark* mark : marks_) {
    if (!mark->isActiveAndEnabled()) continue;
    frame.screens |= 1u << static_cast<unsigned>(mark->screen);
    if (mark->screen == Screen::Kill && frame.killer == EnemyKind::None) frame.killer = mark->enemy;
    if ((mark->screen == Screen::Extras || mark->screen == Screen::HowTo) && frame.page == EnemyKind::None)
      frame.page = mark->enemy;
  }
  if (frame.Shows(Screen::Extras) && frame.page != EnemyKind::None)
    frame.pageTurn = static_cast<float>(std::fmod(frame.animationSeconds, kGalleryTurnSeconds) / kGalleryTurnSeconds * 360.0);
  if (clock_) frame.clock = frame.AddText(NightTime::Face(clock_->Shown()));
  const bool up = frame.Shows(Screen::Kill);
  // True only in the first of a run of frames with the kill screen: three such frames give true,
  // false, false.
  killCameUp_ = up && !killUp_;
  killUp_ = up;
}

}  // namespace present
