// The settings panel's widgets and the scripts they drive, each bound the way the scene data would bind it.
#include "scenes/MenuSettingsBuilder.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/Jitter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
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
#include "scenes/MenuParts.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/VolumeSettings.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/PlayerOptions.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

constexpr int kSettingsLayer = 50;
constexpr int kWidgetLayer = 51;

// The comfort options are kept per world, where the frontends read them.
present::PlayerOptions& Comfort() {
  return engine::WorldLocal<present::PlayerOptions>();
}

struct OptionRow {
  const char* name;  // the preference, and (in lower case) the player's "toggle <name>"
  const char* caption;
  void (*apply)(GameObject& menu, bool on);
};

void SetJitter(GameObject& menu, bool on) {
  if (GameObject* portrait = menu.scene().Find("Portrait")) {
    if (auto* jitter = portrait->GetComponent<engine::Jitter>()) jitter->SetEnabled(on);
  }
}

constexpr OptionRow kOptions[] = {
    {"Effect human", "Shaky nerves", &SetJitter},
    {"Captions", "Captions for sounds", [](GameObject&, bool on) { Comfort().captions = on; }},
    {"Reduce flashing", "Reduce flashing", [](GameObject&, bool on) { Comfort().reduceFlashing = on; }},
    {"Vibration off", "No vibration", [](GameObject&, bool on) { Comfort().vibration = !on; }},
    {"Left-handed", "Left-handed layout", [](GameObject&, bool on) { Comfort().leftHanded = on; }},
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<const char*> MenuSettingsBuilder::OptionPreferences() {
  std::vector<const char*> names;
  for (const OptionRow& row : kOptions) names.push_back(row.name);
  return names;
}

void MenuSettingsBuilder::Build(MenuParts& parts) {
  GameObject& panel = UiKit::Panel(*parts.canvas, "SettingsPanel", {}, "", {0, 0, 0, 0.6f}, kSettingsLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::Settings);
  GameObject& box = UiKit::Panel(panel, "SettingsBox", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 660}}, "",
                                 UiKit::kPanelColor, kSettingsLayer);
  UiKit::Label(box, "SettingsTitle", "Settings", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {400, 50}}, 36);
  FrameRate(parts, box);
  Quality(parts, box);
  VolumeSettings::Build(box, 196, kWidgetLayer, *parts.mixer, *parts.widgets, *parts.onStart);
  Options(parts, box);
  ScreenAndLink(parts, box);

  engine::Button& close = UiKit::MakeButton(box, "CloseSettingsButton", "Close",
                                            {{1, 1}, {1, 1}, {-24, -20}, {200, 60}}, kWidgetLayer);
  close.onClick.AddListener(panel, [&panel] { panel.SetActive(false); });
  parts.controls->AddOverlayButton("close", close);

  engine::Button& open = UiKit::MakeButton(*parts.mainScreen, "SettingsButton", "Settings",
                                           {{0, 0}, {0, 0}, {60, 400}, {340, 70}}, 1);
  open.onClick.AddListener(panel, [&panel] { panel.SetActive(true); });
  parts.controls->AddButton("settings", open);
  parts.controls->AddOverlay(panel);
  panel.SetActive(false);
}

void MenuSettingsBuilder::FrameRate(MenuParts& parts, GameObject& box) {
  UiKit::Label(box, "FrameRateCaption", "Frame rate", {{0.5f, 0}, {1, 0}, {-156, 80}, {220, 52}}, 24,
               engine::UiRect::Align::Right);
  engine::Dropdown& dropdown = UiKit::MakeDropdown(box, "FrameRateDropdown", {"30", "60", "90", "120"},
                                                   {{0.5f, 0}, {0, 0}, {-140, 80}, {220, 52}}, kWidgetLayer);
  auto& fps = dropdown.gameObject().AddComponent<Settings_FPS>();
  fps.Dropdown = &dropdown;
  fps.Value_Name = kFrameRatePreference;
  dropdown.onValueChanged.AddListener(fps, [&fps](int) { fps.SetFPS(); });
  parts.onStart->OnStart.AddListener(&fps, &Settings_FPS::Activate);
  parts.widgets->AddDropdown("fps", dropdown);
}

void MenuSettingsBuilder::Quality(MenuParts& parts, GameObject& box) {
  UiKit::Label(box, "QualityCaption", "Quality", {{0.5f, 0}, {1, 0}, {-156, 138}, {220, 52}}, 24,
               engine::UiRect::Align::Right);
  std::vector<std::string> levels = parts.scene.world().platform().QualityNames();
  engine::Dropdown& dropdown = UiKit::MakeDropdown(box, "QualityDropdown", std::move(levels),
                                                   {{0.5f, 0}, {0, 0}, {-140, 138}, {220, 52}}, kWidgetLayer);
  auto& quality = dropdown.gameObject().AddComponent<Settings_Quality>();
  quality.Dropdown = &dropdown;
  quality.Value_Name = kQualityPreference;
  dropdown.onValueChanged.AddListener(&quality, &Settings_Quality::SetQuality);
  parts.onStart->OnStart.AddListener(&quality, &Settings_Quality::Activate);
  parts.widgets->AddDropdown("quality", dropdown);
}

void MenuSettingsBuilder::Options(MenuParts& parts, GameObject& box) {
  float y = 400;
  int column = 0;
  GameObject& menu = *parts.canvas;
  for (const OptionRow& row : kOptions) {
    const float x = column == 0 ? -440.0f : 20.0f;
    engine::Toggle& toggle = UiKit::MakeToggle(box, std::string(row.name) + " Toggle", row.caption,
                                               {{0.5f, 0}, {0, 0}, {x, y}, {420, 52}}, kWidgetLayer);
    auto& option = toggle.gameObject().AddComponent<ToggleOnOffSave>();
    option.Name = row.name;
    option.OnOff = {&toggle};
    const auto apply = row.apply;
    option.OnActivate.AddListener(option, [apply, &menu] { apply(menu, true); });
    option.OnDeactivate.AddListener(option, [apply, &menu] { apply(menu, false); });
    toggle.onValueChanged.AddListener(&option, &ToggleOnOffSave::SwitchToggle);
    parts.onStart->OnStart.AddListener(&option, &ToggleOnOffSave::Activate);
    parts.widgets->AddToggle("toggle " + Lower(row.name), toggle);
    column = 1 - column;
    if (column == 0) y += 58;
  }
}

void MenuSettingsBuilder::ScreenAndLink(MenuParts& parts, GameObject& box) {
  engine::Text& resolution = UiKit::Label(box, "ResolutionLabel", "", {{0, 1}, {0, 1}, {40, -24}, {300, 56}},
                                          24, engine::UiRect::Align::Left);
  resolution.color = UiKit::kDimTextColor;
  resolution.gameObject().AddComponent<SetScreenResolution>().text = &resolution;

  engine::Button& link = UiKit::MakeButton(box, "LinkButton", "Project page",
                                           {{0.5f, 1}, {0.5f, 1}, {0, -20}, {240, 60}}, kWidgetLayer);
  auto& opener = link.gameObject().AddComponent<OpenLinks>();
  opener.Link = kProjectPage;
  link.onClick.AddListener(&opener, &OpenLinks::OpenLink);
  parts.controls->AddOverlayButton("link", link);
}
