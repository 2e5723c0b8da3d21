// Marks a screen or panel a player sees while its object is active: a kill screen (and whose), the win
// screen, the pause screen, the menu, ...
#pragma once

#include <string>

#include "engine/core/Time.h"
#include "engine/object/Component.h"
#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"

namespace present {

class ScreenMark : public engine::Component {
 public:
  ScreenMark() = default;
  explicit ScreenMark(Screen shown, EnemyKind whose = EnemyKind::None) : screen(shown), enemy(whose) {}

  // The screen's name for logs and bots: "Kill/Varnok", "Win", "Scream", "GodPanel", "Extras/John", ...
  std::string Name() const;
  // When the screen last came up, on the world's unscaled clock: a kill's lunge is timed from it, and
  // the night's game time stands still under a kill screen.
  engine::Duration ShownAt() const { return shownAt_; }
  void OnEnable() override;

  Screen screen = Screen::Menu;
  EnemyKind enemy = EnemyKind::None;  // whose kill screen or gallery page

 private:
  engine::Duration shownAt_{};
};

}  // namespace present
