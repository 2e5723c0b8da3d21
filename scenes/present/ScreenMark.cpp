// The names the screens go by in logs and bot traces, and when a screen came up.
#include "scenes/present/ScreenMark.h"

#include "engine/core/World.h"

namespace present {

// Stamps the real time whenever the component is enabled, so ShownAt starts afresh when a screen
// comes up again, and turns the screen and enemy fields into a text name.
void ScreenMark::OnEnable() {
  shownAt_ = world().RealTime();
}

std::string ScreenMark::Name() const {
  switch (screen) {
    case Screen::Kill:
      return "Kill/" + std::string(NameOf(enemy));
    case Screen::Extras:
      return "Extras/" + std::string(NameOf(enemy));
    case Screen::HowTo:
      return enemy == EnemyKind::None ? "HowTo" : "HowTo/" + std::string(NameOf(enemy));
    case Screen::Tip:
      return "Tip";
    case Screen::Confirm:
      return "Confirm";
    case Screen::Win:
      return "Win";
    case Screen::Scream:
      return "Scream";
    case Screen::RandomEvent:
      // This name differs from the enumerator, so a search of the logs has to use GodPanel.
      return "GodPanel";
    case Screen::Pause:
      return "Pause";
    case Screen::CutScene:
      return "CutScene";
    case Screen::Menu:
      return "Menu";
    case Screen::Settings:
      return "Settings";
    case Screen::CustomNight:
      return "CustomNight";
    case Screen::Refused:
      return "Refused";
    case Screen::SaveNotice:
      return "SaveNotice";
  }
  // Reached only by a value that no case names.
  return {};
}

}  // namespace present
