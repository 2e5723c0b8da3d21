// Builds the menu's settings panel: frame rate, quality, volumes, on/off options, resolution and a link.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

struct MenuParts;

class MenuSettingsBuilder {
 public:
  // The project's page the settings link to.
  static constexpr const char* kProjectPage = "https://example.com/nightdesk";
  // The preferences of the frame-rate and quality dropdowns, and of the on/off options.
  static constexpr const char* kFrameRatePreference = "FrameRate";
  static constexpr const char* kQualityPreference = "Quality";
  static std::vector<const char*> OptionPreferences();

  // The panel opens with "settings" and closes with "close"; every remembered value is applied when the
  // menu starts (through parts.onStart), whether the panel is ever opened or not.
  static void Build(MenuParts& parts);

 private:
  static void FrameRate(MenuParts& parts, engine::GameObject& box);
  static void Quality(MenuParts& parts, engine::GameObject& box);
  static void Options(MenuParts& parts, engine::GameObject& box);
  static void ScreenAndLink(MenuParts& parts, engine::GameObject& box);
};
