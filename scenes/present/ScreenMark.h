// Marks a screen or panel a player sees while its object is active: a kill screen (and whose), the win
// screen, the pause screen, the menu, ...
#pragma once

#include <string>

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

  Screen screen = Screen::Menu;
  EnemyKind enemy = EnemyKind::None;  // whose kill screen or gallery page
};

}  // namespace present
