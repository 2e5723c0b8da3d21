// Assembles the menu the way its scene data would: managers first, then the screens and their bindings.
#include "scenes/MenuScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/ButtomScreenWait.h"
#include "game/menu/GameWinButton.h"
#include "game/menu/PauseGame.h"
#include "game/menu/PlayNight.h"
#include "game/menu/ResetGameScore.h"
#include "game/save/JSONController.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/ActivationEvents.h"
#include "scenes/CustomNightBuilder.h"
#include "scenes/CutSceneBuilder.h"
#include "scenes/GameBoot.h"
#include "scenes/LanguageChoice.h"
#include "scenes/MenuAtmosphereBuilder.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuSettingsBuilder.h"
#include "scenes/MenuSounds.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneControls.h"
#include "scenes/SupplyDropBuilder.h"
#include "scenes/TransitionBuilder.h"
#include "scenes/UiKit.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/Frame.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

// The layers set what covers what: the question lies above the settings (50 and 51) and below the
// pause panel, so a pause that comes while the question is up is drawn over it.
constexpr int kConfirmLayer = 70;
constexpr int kPauseLayer = 80;
// Above every screen of the menu, the pause screen included.
constexpr int kTransitionLayer = 100;

// The glitch of a press: it rises from 0.05 s after the press for 0.4 s; the button acts at its peak.
constexpr float kGlitchDelay = 0.05f;
// By the timing above the rise takes half of this length, so a press takes effect about 0.45 s
// after it is made (0.05 + 0.8 / 2).
constexpr float kGlitchLength = 0.8f;

// Puts the glitch between a button and its action. The caller adds the action to the returned
// component's OnClick; added to button.onClick instead, it would run at the press and skip the
// wait. Both glitch effects must already be in parts, so MenuAtmosphereBuilder comes before any
// call.
ButtomScreenWait& Glitching(MenuParts& parts, engine::Button& button, ButtomScreenWait::LoadMode mode) {
  auto& glitch = button.gameObject().AddComponent<ButtomScreenWait>();
  glitch.WaitActivate = kGlitchDelay;
  glitch.WaitLoad = kGlitchLength;
  glitch.Mode = mode;
  glitch.digitalGlitch = parts.digitalGlitch;
  glitch.analogGlitch = parts.analogGlitch;
  engine::AudioSource* sound = &MenuSounds::Make(button.gameObject(), "Menu/ButtonGlitch");
  // The sound belongs to the press itself, so it hangs on OnClickInstantly and not on the delayed
  // OnClick.
  glitch.OnClickInstantly.AddListener(sound, &engine::AudioSource::Play);
  button.onClick.AddListener(&glitch, &ButtomScreenWait::Click);
  return glitch;
}

}  // namespace

// Registers the menu by itself. GameBoot::Register does not come through here: it hands Build to
// the manager under the same name, with its build hook in front.
void MenuScene::Register(engine::SceneManager& scenes) {
  scenes.Register(kName, [](engine::Scene& scene) { Build(scene); });
}

// The steps pass their results on through parts, so their order matters: managers, then canvas and
// main screen, then effects, portrait and music, then the buttons and panels that use them. Since
// parts is a local that ends with this call, a listener must capture the objects it needs and
// never parts itself.
void MenuScene::Build(engine::Scene& scene) {
  MenuSounds::RegisterClips();
  MenuParts parts(scene);
  MakeManagers(parts);
  MakeTitle(parts);
  MenuAtmosphereBuilder::Build(parts);
  MakeButtons(parts);
  SupplyDropBuilder::Build(parts);
  MenuSettingsBuilder::Build(parts);
  CustomNightBuilder::Build(parts);
  CutSceneBuilder::Build(parts);
  MakePause(parts);
  TransitionBuilder::Build(*parts.canvas, kTransitionLayer);
  SaveNoticeBuilder::Build(*parts.canvas);
  GameBoot::AddProcessStart(scene);
}

// The save controller loads the store before anything reads a preference; the heartbeat stamps every
// save; the launcher reads the stored night before the label shows it.
void MenuScene::MakeManagers(MenuParts& parts) {
  engine::Scene& scene = parts.scene;
  scene.CreateObject("SaveController").AddComponent<Core::JSONController>();
  parts.language = &scene.CreateObject("Language").AddComponent<LanguageChoice>();
  scene.CreateObject("TimeSystemManager").AddComponent<TimeSystemManager>();
  parts.mixer = &scene.CreateObject("AudioMixer").AddComponent<engine::AudioMixer>();
  // The buttons' and the widgets' registries share this object. They are made before any screen
  // because every builder of a button, toggle or dropdown adds it to one of them.
  GameObject& controls = scene.CreateObject("PlayerControls");
  parts.controls = &controls.AddComponent<SceneControls>();
  parts.widgets = &controls.AddComponent<WidgetControls>();
  auto& launch = scene.CreateObject("NightLaunch").AddComponent<PlayNight>();
  launch.BaseScene = false;
  parts.playNight = &launch;
  parts.onStart = &scene.CreateObject("ApplySettings").AddComponent<ActionsForStart>();
}

// Sets parts.canvas and parts.mainScreen, which the later builders dereference, and gives
// PlayNight its night label. MakeManagers must have made PlayNight by then.
void MenuScene::MakeTitle(MenuParts& parts) {
  GameObject& canvas = parts.scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  parts.canvas = &canvas;
  UiKit::Backdrop(canvas, "Background", {}, "Gradient", {0.09f, 0.05f, 0.05f, 1}, 0);
  parts.mainScreen = &UiKit::Group(canvas, "MainScreen");
  parts.mainScreen->AddComponent<present::ScreenMark>(present::Screen::Menu);
  UiKit::Label(*parts.mainScreen, "Title", "Menu/Title", {{0, 0}, {0, 0}, {60, 40}, {700, 90}}, 72,
               engine::UiRect::Align::Left);
  engine::Text& night = UiKit::Label(*parts.mainScreen, "NightLabel", "",
                                     {{0, 0}, {0, 0}, {64, 130}, {400, 50}}, 36, engine::UiRect::Align::Left);
  night.color = UiKit::kAccentTextColor;
  // The label must be localized and not merely written: MakeConfirm takes the LocalizedText from
  // this object for ResetGameScore. The index 1 is what it holds until something sets the night.
  UiKit::Localize(night, "Menu/NightLabel", {{"Index", "1"}});
  parts.playNight->NightText = &night.gameObject();
  // The voice lines' captions: top right, beside the title.
  UiKit::CaptionStrip(canvas, {{1, 0}, {1, 0}, {-40, 20}, {516, 96}}, 0);
}

// The column of the menu's buttons, top to bottom.
UiKit::Rect MenuScene::ColumnRow(int row) {
  // Row 0 starts at 196, 16 below the night label, which ends at 180 (130 + 50). Each further row
  // is one control and one gap lower, so rows never touch.
  return {{0, 0},
          {0, 0},
          {60, 196 + static_cast<float>(row) * (present::kTouchTarget + present::kControlGap)},
          {340, present::kTouchTarget}};
}

// Ties both glitch effects to the panel's own activation, so whoever shows or hides it need not
// think of them. The effects must exist already. The earlier state is not remembered: hiding the
// panel switches both on.
void MenuScene::CalmWhileShown(MenuParts& parts, GameObject& panel) {
  auto& shown = panel.AddComponent<ActivationEvents>();
  for (engine::Component* glitch : {static_cast<engine::Component*>(parts.digitalGlitch),
                                    static_cast<engine::Component*>(parts.analogGlitch)}) {
    // The pointer is captured by value, since both the loop variable and parts are gone when the
    // panel is first shown.
    shown.onEnable.AddListener(*glitch, [glitch] { glitch->SetEnabled(false); });
    shown.onDisable.AddListener(*glitch, [glitch] { glitch->SetEnabled(true); });
  }
}

UiKit::Rect MenuScene::HalfRow(int row, int half) {
  UiKit::Rect rect = ColumnRow(row);
  // The width is halved before the position uses it. With a gap of 16, say, each half is (340 -
  // 16) / 2 = 162 wide, and the right one runs from 60 + 162 + 16 = 238 to 400, the right edge of
  // a whole row.
  rect.size.x = (rect.size.x - present::kControlGap) / 2;
  rect.position.x += static_cast<float>(half) * (rect.size.x + present::kControlGap);
  return rect;
}

// Fills rows 0, 1 and the left half of row 3. Row 2 is left free for the settings button, which
// MenuSettingsBuilder::Build adds.
void MenuScene::MakeButtons(MenuParts& parts) {
  GameObject& column = *parts.mainScreen;
  SceneControls& controls = *parts.controls;
  PlayNight* launch = parts.playNight;

  engine::Button& play = UiKit::MakeButton(column, "PlayButton", "Menu/Play", ColumnRow(0), 1);
  Glitching(parts, play, ButtomScreenWait::LoadMode::FullAnalogGlitch)
      .OnClick.AddListener(launch, &PlayNight::CutSceneOrPlay);
  controls.AddButton("play", play);
  // Still null unless MenuAtmosphereBuilder::Build has run.
  launch->BackgroundMusic = parts.music;

  // Starting over asks first: it cannot be undone.
  engine::Button& over = UiKit::MakeButton(column, "StartOverButton", "Menu/StartOver", ColumnRow(1), 1);
  // Made before the listener below, which keeps a reference to it; the panel belongs to the scene,
  // so the reference outlives this method.
  GameObject& confirm = MakeConfirm(parts);
  Glitching(parts, over, ButtomScreenWait::LoadMode::DigitalGlitch).OnClick.AddListener(confirm, [&confirm] {
    confirm.SetActive(true);
  });
  controls.AddButton("start over", over);

  // Shown once the whole game has been won, beside the custom night.
  engine::Button& extras = UiKit::MakeButton(column, "ExtrasButton", "Menu/Extras", HalfRow(3, 0), 1);
  extras.gameObject().AddComponent<GameWinButton>();
  // Bound straight to the press, without the glitch the two buttons above go through.
  extras.onClick.AddListener(launch, &PlayNight::TestScene);
  controls.AddButton("extras", extras);
}

// Returns the dimmed backdrop that holds the whole question, so showing or hiding that one object
// takes the box, its buttons and the reset script along.
GameObject& MenuScene::MakeConfirm(MenuParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& dim = UiKit::Panel(*parts.canvas, "StartOverConfirm", {}, "", {0, 0, 0, 0.7f}, kConfirmLayer);
  dim.AddComponent<present::ScreenMark>(present::Screen::Confirm);
  GameObject& box = UiKit::Panel(dim, "StartOverBox", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 320}}, "",
                                 UiKit::kPanelColor, kConfirmLayer);
  UiKit::Label(box, "StartOverQuestion", "Menu/StartOverQuestion", {{0, 0}, {0, 0}, {30, 20}, {700, 150}},
               28);
  auto& reset = box.AddComponent<ResetGameScore>();
  // NightText is set in MakeTitle and dereferenced here, so the title has to be made before the
  // buttons.
  reset.NightNum = parts.playNight->NightText->GetComponent<engine::LocalizedText>();
  // Anchored to the middle of the box's bottom edge with the pivot on its own right side, while No
  // has its pivot on the left. In the box of 760, Yes covers 70 to 370 and No 390 to 690, which
  // leaves 20 between them.
  engine::Button& yes = UiKit::MakeButton(box, "StartOverYesButton", "Menu/StartOverYes",
                                          {{0.5f, 1}, {1, 1}, {-10, -24}, {300, 96}}, kConfirmLayer);
  // Yes carries two listeners, one to start over and one to put the question away; No has just the
  // second, so it changes nothing.
  yes.onClick.AddListener(&reset, &ResetGameScore::Reset);
  yes.onClick.AddListener(dim, [&dim] { dim.SetActive(false); });
  controls.AddOverlayButton("confirm", yes);
  engine::Button& no = UiKit::MakeButton(box, "StartOverNoButton", "Menu/StartOverNo",
                                         {{0.5f, 1}, {0, 1}, {10, -24}, {300, 96}}, kConfirmLayer);
  no.onClick.AddListener(dim, [&dim] { dim.SetActive(false); });
  controls.AddOverlayButton("cancel", no);
  controls.AddOverlay(dim);
  // The question and the pause panel are blockers for the widgets as well as overlays. The
  // settings panel, which holds widgets itself, is added as an overlay alone.
  parts.widgets->AddBlocker(dim);
  dim.SetActive(false);
  return dim;
}

void MenuScene::MakePause(MenuParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel = UiKit::Panel(*parts.canvas, "PausePanel", {}, "", {0, 0, 0, 0.75f}, kPauseLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::Pause);
  UiKit::Label(panel, "PausedLabel", "Pause/Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {400, 70}}, 48);
  // On an object of its own and not on the panel: the panel is hidden while the game runs, and the
  // script that brings it up must not be hidden with it.
  auto& pause = parts.scene.CreateObject("PauseGame").AddComponent<PauseGame>();
  // The system's pause freezes the game; the panel shows why, and its button is the way back.
  pause.OnPause.AddListener(panel, [&panel] { panel.SetActive(true); });
  engine::Button& resume =
      UiKit::MakeButton(panel, "ResumeButton", "Pause/Resume",
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {300, 96}}, kPauseLayer + 1);
  // Both steps are needed: hiding the panel does not lift the pause, and lifting the pause does
  // not hide the panel, since OnPause is bound only to show it.
  resume.onClick.AddListener(pause, [&pause, &panel] {
    pause.Enable(false);
    panel.SetActive(false);
  });
  controls.AddOverlayButton("resume", resume);
  controls.AddOverlay(panel);
  parts.widgets->AddBlocker(panel);
  // Nothing in the menu runs against the player, so it has no pause button of its own: only the system's
  // pause (the window in the background, the page hidden) brings the panel up.
  panel.SetActive(false);
}
