// The names the screens go by in logs and bot traces.
#include "scenes/present/ScreenMark.h"

namespace present {

std::string ScreenMark::Name() const {
  switch (screen) {
    case Screen::Kill:
      return "Kill/" + std::string(NameOf(enemy));
    case Screen::Extras:
      return "Extras/" + std::string(NameOf(enemy));
    case Screen::Win:
      return "Win";
    case Screen::Scream:
      return "Scream";
    case Screen::RandomEvent:
      return "GodPanel";
    case Screen::Pause:
      return "Pause";
    case Screen::CutScene:
      return "CutScene";
    case Screen::Menu:
      return "Menu";
    case Screen::Settings:
      return "Settings";
    case Screen::Refused:
      return "Refused";
    case Screen::SaveNotice:
      return "SaveNotice";
  }
  return {};
}

}  // namespace present
