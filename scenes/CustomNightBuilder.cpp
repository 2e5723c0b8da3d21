// Lays out the custom night screen in two columns of five levels, presets and the way in along the foot.
#include "scenes/CustomNightBuilder.h"

#include <string>

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/CustomNightScore.h"
#include "game/menu/GameWinButton.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/CustomNightMenu.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/Frame.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

// Shared by the panel and every button on it; the button that opens the screen sits on the main
// screen and is made with 1 instead.
constexpr int kLayer = 60;
constexpr float kStep = present::kTouchTarget + present::kControlGap;
constexpr float kTop = 64;
// Levels 0 to 4 stand in the left column, 5 to 9 in the right. The ten levels fill both columns
// exactly; an eleventh would index past the end of this array.
constexpr float kColumnX[] = {40, 680};
constexpr float kNameWidth = 250;
constexpr int kRowsPerColumn = 5;

UiKit::Rect At(float x, float y, float w, float h = present::kTouchTarget) {
  return {{0, 0}, {0, 0}, {x, y}, {w, h}};
}

struct Preset {
  const char* control;  // "preset 5"
  const char* term;
  // A function rather than a value, so the levels are made at the press; the captureless lambdas
  // below convert to it.
  CustomLevels (*levels)();
};

const Preset kPresets[] = {
    {"preset 5", "Custom/AllAtFive", [] { return CustomLevels::All(5); }},
    {"preset 10", "Custom/FourAtTen", &CustomLevels::FourAtTen},
    {"preset 20", "Custom/AllAtTwenty", [] { return CustomLevels::All(CustomLevels::kMaxLevel); }},
};

// One enemy's row: its name, then lower, its level, raise, each a full touch target.
void LevelRow(GameObject& box, SceneControls& controls, CustomNightMenu& menu, int index) {
  const std::string name = CustomLevels::kNames[static_cast<std::size_t>(index)];
  // Index 7 (ImportantBrutan) gives column 1 and row 2: x is 680 and y is kTop plus two steps.
  const float x = kColumnX[index / kRowsPerColumn];
  const float y = kTop + static_cast<float>(index % kRowsPerColumn) * kStep;
  UiKit::Label(box, name + "Name", "Extras/" + name + "/Name", At(x, y, kNameWidth), UiKit::kButtonFont,
               engine::UiRect::Align::Right);
  const float lowerX = x + kNameWidth + present::kControlGap;
  engine::Button& lower = UiKit::MakeButton(box, name + "Lower", "", At(lowerX, y, present::kTouchTarget), kLayer);
  // The sign is set straight on the text because no locale term was passed. This relies on the
  // Text sitting on the button's own object.
  lower.gameObject().GetComponent<engine::Text>()->text = "-";
  lower.onClick.AddListener(menu, [&menu, index] { menu.Lower(index); });
  // Controls count the rows from 1, while the menu counts its levels from 0.
  controls.AddOverlayButton("lower", lower, index + 1);
  const float levelX = lowerX + present::kTouchTarget + present::kControlGap;
  // Left empty here: CustomNightMenu::Show writes the number through this pointer, so each row
  // must be bound at its own index.
  menu.LevelTexts[static_cast<std::size_t>(index)] =
      &UiKit::Label(box, name + "Level", "", At(levelX, y, present::kTouchTarget), 36);
  const float raiseX = levelX + present::kTouchTarget + present::kControlGap;
  engine::Button& raise = UiKit::MakeButton(box, name + "Raise", "", At(raiseX, y, present::kTouchTarget), kLayer);
  raise.gameObject().GetComponent<engine::Text>()->text = "+";
  raise.onClick.AddListener(menu, [&menu, index] { menu.Raise(index); });
  controls.AddOverlayButton("raise", raise, index + 1);
}

// ★ for each star earned, ☆ for each still to earn: night 5, four at ten, everything at twenty.
std::string Stars() {
  std::string stars;
  // A star counts only when its key holds exactly 1; a missing key reads as 0. With just GameWin
  // set the result is "★☆☆".
  for (const char* name : {"GameWin", CustomNightScore::kStarFourAtTen, CustomNightScore::kStarAllAtTwenty})
    stars += PlayerPrefsSafe::GetInt(name, 0) == 1 ? "\u2605" : "\u2606";
  return stars;
}

}  // namespace

// The panel is filled first and hidden last, then the main screen gets the button that opens it.
// The listeners hold references to the menu and the panel, and the caller must already have set
// controls, canvas, widgets, mainScreen and onStart in parts.
void CustomNightBuilder::Build(MenuParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel = UiKit::Panel(*parts.canvas, "CustomNightPanel", {}, "", {0.03f, 0.02f, 0.02f, 1}, kLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::CustomNight);
  MenuScene::CalmWhileShown(parts, panel);
  auto& menu = panel.AddComponent<CustomNightMenu>();
  GameObject& box = UiKit::Group(panel, "CustomNightBox");
  UiKit::Label(box, "CustomNightTitle", "Menu/CustomNightLabel", At(40, 8, 400, 48), 36,
               engine::UiRect::Align::Left);
  engine::Text& score = UiKit::Label(box, "CustomNightScore", "", At(840, 8, 400, 48), UiKit::kButtonFont,
                                     engine::UiRect::Align::Right);
  menu.ScoreText = &UiKit::Localize(score, "Custom/Score", {{"Score", "0"}, {"Best", "0"}});
  engine::Text& chance = UiKit::Label(box, "CustomNightChance", "", At(400, 8, 520, 48), UiKit::kButtonFont);
  chance.color = UiKit::kAccentTextColor;
  menu.ChanceText = &UiKit::Localize(chance, "Custom/ChanceWorking", {{"Percent", "0"}});
  for (int i = 0; i < CustomLevels::kCount; ++i) LevelRow(box, controls, menu, i);

  // Along the foot: the three presets, then the way in and the way back.
  const float footY = kTop + kRowsPerColumn * kStep;
  // Five buttons with four gaps between them fill the canvas less a margin of 40 on each side, so
  // a sixth button means changing both counts.
  const float footWidth = (present::kCanvasWidth - 80 - 4 * present::kControlGap) / 5;
  float x = 40;
  for (const Preset& preset : kPresets) {
    engine::Button& button = UiKit::MakeButton(box, std::string("Preset") + preset.control, preset.term,
                                               At(x, footY, footWidth), kLayer);
    // The capture copies the function pointer. Choose then replaces all ten levels, so whatever
    // was set by hand before is gone.
    button.onClick.AddListener(menu, [&menu, make = preset.levels] { menu.Choose(make()); });
    controls.AddOverlayButton(preset.control, button);
    x += footWidth + present::kControlGap;
  }
  engine::Button& start = UiKit::MakeButton(box, "CustomNightStart", "Custom/Start", At(x, footY, footWidth), kLayer);
  start.onClick.AddListener(&menu, &CustomNightMenu::Play);
  controls.AddOverlayButton("start", start);
  x += footWidth + present::kControlGap;
  engine::Button& close = UiKit::MakeButton(box, "CustomNightClose", "Settings/Close", At(x, footY, footWidth), kLayer);
  // Closing only hides the panel. The menu object keeps the levels chosen so far, but only Play
  // writes them to the save.
  close.onClick.AddListener(panel, [&panel] { panel.SetActive(false); });
  controls.AddOverlayButton("close", close);
  controls.AddOverlay(panel);
  parts.widgets->AddBlocker(panel);
  panel.SetActive(false);

  // The extras' row shared: extras on the left, the custom night on the right, both once the game is won.
  engine::Button& open =
      UiKit::MakeButton(*parts.mainScreen, "CustomNightButton", "Menu/Custom", MenuScene::HalfRow(3, 1), 1);
  open.gameObject().AddComponent<GameWinButton>();
  // Showing the panel runs the menu's OnEnable, which refreshes the levels and the best score and
  // starts a new chance estimate.
  open.onClick.AddListener(panel, [&panel] { panel.SetActive(true); });
  controls.AddButton("custom", open);

  engine::Text& stars = UiKit::Label(*parts.mainScreen, "Stars", "", At(260, 130, 200, 50), 36,
                                     engine::UiRect::Align::Left);
  stars.color = UiKit::kAccentTextColor;
  stars.gameObject().AddComponent<GameWinButton>();
  // The label stays empty until the start event; the saved stars are read then, not while the menu
  // is being built.
  parts.onStart->OnStart.AddListener(stars, [&stars] { stars.text = Stars(); });
}
