// The menu scene "BaseMenu": the stored night, play, start over, settings, extras, supplies and its mood.
#pragma once

#include "scenes/UiKit.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

struct MenuParts;

class MenuScene {
 public:
  static constexpr const char* kName = "BaseMenu";

  static void Register(engine::SceneManager& scenes);
  static void Build(engine::Scene& scene);
  // Row `row` of the main screen's column of buttons (play, start over, settings, extras).
  static UiKit::Rect ColumnRow(int row);
  // The menu's glitch is left out while `panel` (a whole screen) is up, so nothing distorts its words.
  static void CalmWhileShown(MenuParts& parts, engine::GameObject& panel);
  // The left (0) or right (1) half of a row of the column.
  static UiKit::Rect HalfRow(int row, int half);

 private:
  // The scripts others reach through their static slots, in the order they rely on.
  static void MakeManagers(MenuParts& parts);
  static void MakeTitle(MenuParts& parts);
  static void MakeButtons(MenuParts& parts);
  // The question before starting over, hidden until the button asks it.
  static engine::GameObject& MakeConfirm(MenuParts& parts);
  static void MakePause(MenuParts& parts);
};
