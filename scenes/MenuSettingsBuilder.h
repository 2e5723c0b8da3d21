// Builds the menu's settings screen: frame rate, quality, language, volumes, on/off options, resolution
// and a link.
#pragma once

#include <vector>

#include "scenes/UiKit.h"

namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine

struct MenuParts;

class MenuSettingsBuilder {
 public:
  // The project's page the settings link to.
  static constexpr const char* kProjectPage = "https://example.com/nightdesk";
  // The preferences of the frame-rate and quality dropdowns, and of the on/off options.
  static constexpr const char* kFrameRatePreference = "FrameRate";
  static constexpr const char* kQualityPreference = "Quality";
  static std::vector<const char*> OptionPreferences();
  // The options the save holds a choice for, applied as the settings' toggles apply them: for a scene
  // started without the menu before it (a night from the command line), which has no portrait to shake.
  static void ApplyStoredOptions();

  // The panel opens with "settings" and closes with "close"; every remembered value is applied when the
  // menu starts (through parts.onStart), whether the panel is ever opened or not.
  static void Build(MenuParts& parts);

 private:
  // The screen is rows of two columns, each cell one control: `column` 0 or 1, `row` from the top.
  static UiKit::Rect Cell(int column, int row);
  // A third of a row, for the on/off options; and the left (0) or right (1) half of a cell.
  static UiKit::Rect ThirdCell(int column, int row);
  static UiKit::Rect HalfOf(UiKit::Rect cell, int half);
  static void FrameRate(MenuParts& parts, engine::GameObject& box);
  static void Quality(MenuParts& parts, engine::GameObject& box);
  static void Language(MenuParts& parts, engine::GameObject& box);
  static void Options(MenuParts& parts, engine::GameObject& box);
  static void ScreenAndLink(MenuParts& parts, engine::GameObject& box);
  // A dropdown in a cell, its caption on its left.
  static engine::Dropdown& CaptionedDropdown(engine::GameObject& box, const std::string& name,
                                             const std::string& captionTerm, std::vector<std::string> options,
                                             int column, int row);
};
