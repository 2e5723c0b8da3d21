// The settings panel's widgets and the scripts they drive, each bound the way the scene data would bind it.
#include "scenes/MenuSettingsBuilder.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/fx/Jitter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/OpenLinks.h"
#include "game/menu/SetScreenResolution.h"
#include "game/menu/Settings_FPS.h"
#include "game/menu/Settings_Quality.h"
#include "game/menu/ToggleOnOffSave.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/ActivationEvents.h"
#include "scenes/LanguageChoice.h"
#include "scenes/Languages.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/VolumeSettings.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/Frame.h"
#include "scenes/present/PlayerOptions.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

// Below the menu's confirm (70) and pause (80) layers, so either of them covers the settings; the
// widgets lie one layer above their panel.
constexpr int kSettingsLayer = 50;
constexpr int kWidgetLayer = 51;

// The comfort options are kept per world, where the frontends read them.
present::PlayerOptions& Comfort() {
  return engine::WorldLocal<present::PlayerOptions>();
}

constexpr float kColumnWidth = 580;
constexpr float kCaptionWidth = 200;
// The on/off options stand three to a row.
constexpr float kThirdWidth = 386;
// Three cells and two gaps make 3 * 386 + 2 * 21 = 1200, exactly the span of the two columns (620
// + 580), so the options line up with the rows above on both sides.
constexpr float kThirdGap = 21;
constexpr float kRowStep = present::kTouchTarget + present::kControlGap;

// One row of the table gives an option its stored key, its caption, its command and its effect.
// The effect is a plain function pointer, so a lambda here cannot capture; whatever it needs comes
// in as an argument.
struct OptionRow {
  const char* name;  // the preference, and (in lower case) the player's "toggle <name>"
  const char* caption;
  void (*apply)(GameObject* portrait, bool on);
};

void SetJitter(GameObject* portrait, bool on) {
  // No portrait, or one without a Jitter, means there is nothing to shake and the call does
  // nothing. ApplyStoredOptions relies on this.
  if (auto* jitter = portrait ? portrait->GetComponent<engine::Jitter>() : nullptr) jitter->SetEnabled(on);
}

// The order sets the cells: entries 0 to 2 fill row 3, entries 3 and 4 start row 4. A sixth would
// land in ThirdCell(2, 4), where the link and close buttons stand. The names are the stored keys,
// so renaming one loses the player's saved choice. "Vibration off" is stored as the negative,
// hence the inverted value.
constexpr OptionRow kOptions[] = {
    {"Effect human", "Settings/ShakyNerves", &SetJitter},
    {"Captions", "Settings/Captions", [](GameObject*, bool on) { Comfort().captions = on; }},
    {"Reduce flashing", "Settings/ReduceFlashing",
     [](GameObject*, bool on) { Comfort().reduceFlashing = on; }},
    {"Vibration off", "Settings/NoVibration", [](GameObject*, bool on) { Comfort().vibration = !on; }},
    {"Left-handed", "Settings/LeftHanded", [](GameObject*, bool on) { Comfort().leftHanded = on; }},
};

// The engine's quality levels by the frontend's names, in the player's words where the locale has them.
std::vector<std::string> QualityOptions(engine::World& world) {
  // Each name is replaced in its place, so a dropdown index means the same level in every
  // language. A level called "High" would look up "Quality/High" and keep its own name if the
  // locale lacks that term.
  std::vector<std::string> names = world.platform().QualityNames();
  for (std::string& name : names)
    if (const std::string term = "Quality/" + name; world.localization().Has(term))
      name = world.localization().Text(term);
  return names;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Read from the same table as the toggles, so a new option is listed here by itself. The pointers
// are to string literals and stay valid after the vector is gone.
std::vector<const char*> MenuSettingsBuilder::OptionPreferences() {
  std::vector<const char*> names;
  for (const OptionRow& row : kOptions) names.push_back(row.name);
  return names;
}

// Applies the saved options without the settings panel or its toggles. With no portrait to pass,
// "Effect human" has no effect here; the others write to the comfort options.
void MenuSettingsBuilder::ApplyStoredOptions() {
  // A key never stored is skipped, so that option keeps its default; without the check the
  // fallback 0 would be applied as a choice of "off". Of the stored values, 1 alone counts as on.
  for (const OptionRow& row : kOptions)
    if (PlayerPrefsSafe::HasKey(row.name)) row.apply(nullptr, PlayerPrefsSafe::GetInt(row.name, 0) == 1);
}

// Takes top and height from the ordinary cell of that row, so thirds and columns share one grid.
// Column 2 starts at 40 + 2 * (386 + 21) = 854 and ends at 1240, the right edge of the right
// column.
UiKit::Rect MenuSettingsBuilder::ThirdCell(int column, int row) {
  UiKit::Rect cell = Cell(0, row);
  cell.position.x += static_cast<float>(column) * (kThirdWidth + kThirdGap);
  cell.size.x = kThirdWidth;
  return cell;
}

// Works on its own copy of the cell. The width is halved first because the shift is counted in
// halves: with a gap of 16, say, the third at 854 gives two halves of 185, the right one starting
// at 1055.
UiKit::Rect MenuSettingsBuilder::HalfOf(UiKit::Rect cell, int half) {
  cell.size.x = (cell.size.x - present::kControlGap) / 2;
  cell.position.x += static_cast<float>(half) * (cell.size.x + present::kControlGap);
  return cell;
}

// Row 0 starts at 70, just under the title, which ends at 66. The columns start at 40 and 660; at
// 580 wide each, that leaves 40 between them.
UiKit::Rect MenuSettingsBuilder::Cell(int column, int row) {
  return {{0, 0},
          {0, 0},
          {40 + static_cast<float>(column) * 620, 70 + static_cast<float>(row) * kRowStep},
          {kColumnWidth, present::kTouchTarget}};
}

// Needs most of parts filled in: canvas, main screen, registries, mixer, language, start actions,
// glitch effects and portrait, so it runs after the managers, the title and the atmosphere.
// Everything goes into one box inside the panel: dropdowns in rows 0 to 2 on the left, volumes on
// the right, options in rows 3 and 4.
void MenuSettingsBuilder::Build(MenuParts& parts) {
  // The whole screen: the menu's glitch is left out while it is up, so nothing distorts its words.
  GameObject& panel =
      UiKit::Panel(*parts.canvas, "SettingsPanel", {}, "", {0.02f, 0.02f, 0.03f, 1}, kSettingsLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::Settings);
  MenuScene::CalmWhileShown(parts, panel);
  GameObject& box = UiKit::Group(panel, "SettingsBox");
  UiKit::Label(box, "SettingsTitle", "Settings/Title", {{0.5f, 0}, {0.5f, 0}, {0, 10}, {400, 56}}, 36);
  // The captions of the menu's voice lines below the rows.
  UiKit::CaptionStrip(box, {{0.5f, 1}, {0.5f, 1}, {0, -14}, {560, 96}}, kSettingsLayer);
  FrameRate(parts, box);
  Quality(parts, box);
  Language(parts, box);
  // The volumes down the right column, each caption in the column's caption width.
  VolumeSettings::Build(box, {Cell(1, 0).position.x + kCaptionWidth + 32, Cell(1, 0).position.y},
                        kColumnWidth - kCaptionWidth - 32 - present::kSliderKnob / 2, kWidgetLayer,
                        *parts.mixer, *parts.widgets, *parts.onStart);
  Options(parts, box);
  ScreenAndLink(parts, box);

  engine::Button& close = UiKit::MakeButton(box, "CloseSettingsButton", "Settings/Close",
                                            HalfOf(ThirdCell(2, 4), 1), kWidgetLayer);
  // Closing just hides the panel: the dropdowns and toggles act on each change, so nothing is left
  // to apply or take back.
  close.onClick.AddListener(panel, [&panel] { panel.SetActive(false); });
  parts.controls->AddOverlayButton("close", close);

  // Stands on the main screen, not in the panel it opens, in the row MenuScene::MakeButtons leaves
  // free. It is therefore registered as an ordinary button, while those inside the panel are
  // overlay buttons.
  engine::Button& open =
      UiKit::MakeButton(*parts.mainScreen, "SettingsButton", "Menu/Settings", MenuScene::ColumnRow(2), 1);
  open.onClick.AddListener(panel, [&panel] { panel.SetActive(true); });
  parts.controls->AddButton("settings", open);
  parts.controls->AddOverlay(panel);
  // Hidden last, once everything is in it. The stored values are applied through parts.onStart,
  // whose object is not part of the panel, so they do not wait for the player to open the
  // settings.
  panel.SetActive(false);
}

engine::Dropdown& MenuSettingsBuilder::CaptionedDropdown(GameObject& box, const std::string& name,
                                                         const std::string& captionTerm,
                                                         std::vector<std::string> options, int column,
                                                         int row) {
  // Splits one cell in two: 200 for the caption, a gap of 16, and the remaining 364 for the
  // dropdown. In the left column the caption covers 40 to 240 and the dropdown 256 to 620.
  const UiKit::Rect cell = Cell(column, row);
  UiKit::Label(box, name + "Caption", captionTerm,
               {cell.anchor, cell.pivot, cell.position, {kCaptionWidth, cell.size.y}}, UiKit::kButtonFont,
               engine::UiRect::Align::Right);
  return UiKit::MakeDropdown(box, name, std::move(options),
                             {cell.anchor,
                              cell.pivot,
                              {cell.position.x + kCaptionWidth + 16, cell.position.y},
                              {kColumnWidth - kCaptionWidth - 16, cell.size.y}},
                             kWidgetLayer);
}

void MenuSettingsBuilder::FrameRate(MenuParts& parts, GameObject& box) {
  engine::Dropdown& dropdown =
      CaptionedDropdown(box, "FrameRateDropdown", "Settings/FrameRate", {"30", "60", "90", "120"}, 0, 0);
  auto& fps = dropdown.gameObject().AddComponent<Settings_FPS>();
  fps.Dropdown = &dropdown;
  fps.Value_Name = kFrameRatePreference;
  // SetFPS takes no index, so the lambda drops the one the event sends; the script has the
  // dropdown itself to ask.
  dropdown.onValueChanged.AddListener(fps, [&fps](int) { fps.SetFPS(); });
  parts.onStart->OnStart.AddListener(&fps, &Settings_FPS::Activate);
  parts.widgets->AddDropdown("fps", dropdown);
}

void MenuSettingsBuilder::Quality(MenuParts& parts, GameObject& box) {
  engine::World& world = parts.scene.world();
  engine::Dropdown& dropdown =
      CaptionedDropdown(box, "QualityDropdown", "Settings/Quality", QualityOptions(world), 0, 1);
  auto& quality = dropdown.gameObject().AddComponent<Settings_Quality>();
  quality.Dropdown = &dropdown;
  quality.Value_Name = kQualityPreference;
  dropdown.onValueChanged.AddListener(&quality, &Settings_Quality::SetQuality);
  // The listener above answers the player's change; this one brings the remembered level back at
  // the menu's start.
  parts.onStart->OnStart.AddListener(&quality, &Settings_Quality::Activate);
  parts.widgets->AddDropdown("quality", dropdown);
  // The levels' names follow a change of language; the level chosen stays.
  parts.language->onChanged.AddListener(dropdown,
                                        [&dropdown, &world] { dropdown.options = QualityOptions(world); });
}

void MenuSettingsBuilder::Language(MenuParts& parts, GameObject& box) {
  std::vector<std::string> names;
  engine::Localization& terms = parts.scene.world().localization();
  // Kept in the order of Languages::All(), because LanguageChoice::Choose uses the dropdown's
  // index as an index into that list. Each name is in its own language in every locale, so unlike
  // the quality levels these are not redone after a switch.
  for (const Languages::Language& language : Languages::All()) names.push_back(terms.Text(language.nameTerm));
  engine::Dropdown& dropdown =
      CaptionedDropdown(box, "LanguageDropdown", "Settings/Language", std::move(names), 0, 2);
  LanguageChoice& choice = *parts.language;
  choice.dropdown = &dropdown;
  // LanguageChoice::Awake sets the dropdown without notifying, so showing the language at the
  // start does not come through here and store the system's language as if the player had chosen
  // it. Awake also applies the language, so no start action is added for it.
  dropdown.onValueChanged.AddListener(&choice, &LanguageChoice::Choose);
  parts.widgets->AddDropdown("language", dropdown);
}

void MenuSettingsBuilder::Options(MenuParts& parts, GameObject& box) {
  // The portrait lives as long as the menu's canvas, which holds these toggles.
  GameObject* portrait = parts.portrait;
  int cell = 0;
  for (const OptionRow& row : kOptions) {
    // Three to a row from row 3 on: cell 4, for example, goes to column 4 % 3 = 1 of row 3 + 4 / 3
    // = 4.
    engine::Toggle& toggle = UiKit::MakeToggle(box, std::string(row.name) + " Toggle", row.caption,
                                               ThirdCell(cell % 3, 3 + cell / 3), kWidgetLayer);
    ++cell;
    auto& option = toggle.gameObject().AddComponent<ToggleOnOffSave>();
    option.Name = row.name;
    option.OnOff = {&toggle};
    // The function and the portrait pointer are copied into the listeners, which run long after
    // this loop and parts are gone.
    const auto apply = row.apply;
    option.OnActivate.AddListener(option, [apply, portrait] { apply(portrait, true); });
    option.OnDeactivate.AddListener(option, [apply, portrait] { apply(portrait, false); });
    toggle.onValueChanged.AddListener(&option, &ToggleOnOffSave::SwitchToggle);
    // The same option is reached two ways: SwitchToggle when the player flips it, Activate when
    // the menu starts. Both the on and the off effect are bound above, so either outcome can be
    // applied.
    parts.onStart->OnStart.AddListener(&option, &ToggleOnOffSave::Activate);
    // "Reduce flashing" becomes the command "toggle reduce flashing".
    parts.widgets->AddToggle("toggle " + Lower(row.name), toggle);
  }
}

void MenuSettingsBuilder::ScreenAndLink(MenuParts& parts, GameObject& box) {
  engine::Text& resolution = UiKit::Label(box, "ResolutionLabel", "", {{0, 0}, {0, 0}, {40, 10}, {300, 56}},
                                          24, engine::UiRect::Align::Left);
  resolution.color = UiKit::kDimTextColor;
  resolution.gameObject().AddComponent<SetScreenResolution>().text = &resolution;

  // Takes the left half of the last third of row 4; the close button made in Build takes the right
  // half.
  engine::Button& link =
      UiKit::MakeButton(box, "LinkButton", "Settings/ProjectPage", HalfOf(ThirdCell(2, 4), 0), kWidgetLayer);
  auto& opener = link.gameObject().AddComponent<OpenLinks>();
  opener.Link = kProjectPage;
  link.onClick.AddListener(&opener, &OpenLinks::OpenLink);
  parts.controls->AddOverlayButton("link", link);
}
