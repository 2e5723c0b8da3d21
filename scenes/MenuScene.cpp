// Assembles the menu the way its scene data would: managers first, then the screens and their bindings.
#include "scenes/MenuScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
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
#include "scenes/CutSceneBuilder.h"
#include "scenes/GameBoot.h"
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
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

constexpr int kPauseLayer = 80;
// Above every screen of the menu, the pause screen included.
constexpr int kTransitionLayer = 100;

// The glitch of a press: it rises from 0.05 s after the press for 0.4 s; the button acts at its peak.
constexpr float kGlitchDelay = 0.05f;
constexpr float kGlitchLength = 0.8f;

ButtomScreenWait& Glitching(MenuParts& parts, engine::Button& button, ButtomScreenWait::LoadMode mode) {
  auto& glitch = button.gameObject().AddComponent<ButtomScreenWait>();
  glitch.WaitActivate = kGlitchDelay;
  glitch.WaitLoad = kGlitchLength;
  glitch.Mode = mode;
  glitch.digitalGlitch = parts.digitalGlitch;
  glitch.analogGlitch = parts.analogGlitch;
  engine::AudioSource* sound = &MenuSounds::Make(button.gameObject(), "Menu/ButtonGlitch");
  glitch.OnClickInstantly.AddListener(sound, &engine::AudioSource::Play);
  button.onClick.AddListener(&glitch, &ButtomScreenWait::Click);
  return glitch;
}

}  // namespace

void MenuScene::Register(engine::SceneManager& scenes) {
  scenes.Register(kName, [](engine::Scene& scene) { Build(scene); });
}

void MenuScene::Build(engine::Scene& scene) {
  MenuSounds::RegisterClips();
  MenuParts parts(scene);
  MakeManagers(parts);
  MakeTitle(parts);
  MenuAtmosphereBuilder::Build(parts);
  MakeButtons(parts);
  SupplyDropBuilder::Build(parts);
  MenuSettingsBuilder::Build(parts);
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
  scene.CreateObject("TimeSystemManager").AddComponent<TimeSystemManager>();
  parts.mixer = &scene.CreateObject("AudioMixer").AddComponent<engine::AudioMixer>();
  GameObject& controls = scene.CreateObject("PlayerControls");
  parts.controls = &controls.AddComponent<SceneControls>();
  parts.widgets = &controls.AddComponent<WidgetControls>();
  auto& launch = scene.CreateObject("NightLaunch").AddComponent<PlayNight>();
  launch.BaseScene = false;
  parts.playNight = &launch;
  parts.onStart = &scene.CreateObject("ApplySettings").AddComponent<ActionsForStart>();
}

void MenuScene::MakeTitle(MenuParts& parts) {
  GameObject& canvas = parts.scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  parts.canvas = &canvas;
  UiKit::Panel(canvas, "Background", {}, "Gradient", {0.09f, 0.05f, 0.05f, 1}, 0)
      .GetComponent<engine::UiRect>()
      ->blocksTaps = false;
  parts.mainScreen = &UiKit::Group(canvas, "MainScreen");
  parts.mainScreen->AddComponent<present::ScreenMark>(present::Screen::Menu);
  UiKit::Label(*parts.mainScreen, "Title", "NIGHT DESK", {{0, 0}, {0, 0}, {60, 50}, {700, 90}}, 72,
               engine::UiRect::Align::Left);
  engine::Text& night = UiKit::Label(*parts.mainScreen, "NightLabel", "",
                                     {{0, 0}, {0, 0}, {64, 140}, {400, 50}}, 36, engine::UiRect::Align::Left);
  night.color = {0.85f, 0.3f, 0.2f, 1};
  auto& label = night.gameObject().AddComponent<engine::LocalizedText>("Menu/NightLabel");
  label.SetParameter("Index", "1", false);
  parts.playNight->NightText = &night.gameObject();
}

void MenuScene::MakeButtons(MenuParts& parts) {
  GameObject& column = *parts.mainScreen;
  SceneControls& controls = *parts.controls;
  PlayNight* launch = parts.playNight;

  engine::Button& play =
      UiKit::MakeButton(column, "PlayButton", "Play", {{0, 0}, {0, 0}, {60, 230}, {340, 70}}, 1);
  Glitching(parts, play, ButtomScreenWait::LoadMode::FullAnalogGlitch)
      .OnClick.AddListener(launch, &PlayNight::CutSceneOrPlay);
  controls.AddButton("play", play);
  launch->BackgroundMusic = parts.music;

  engine::Button& over =
      UiKit::MakeButton(column, "StartOverButton", "Start over", {{0, 0}, {0, 0}, {60, 315}, {340, 70}}, 1);
  auto& reset = over.gameObject().AddComponent<ResetGameScore>();
  reset.NightNum = parts.scene.Find("NightLabel")->GetComponent<engine::LocalizedText>();
  Glitching(parts, over, ButtomScreenWait::LoadMode::DigitalGlitch)
      .OnClick.AddListener(&reset, &ResetGameScore::Reset);
  controls.AddButton("start over", over);

  // Shown once the whole game has been won.
  engine::Button& extras =
      UiKit::MakeButton(column, "ExtrasButton", "Extras", {{0, 0}, {0, 0}, {60, 485}, {340, 70}}, 1);
  extras.gameObject().AddComponent<GameWinButton>();
  extras.onClick.AddListener(launch, &PlayNight::TestScene);
  controls.AddButton("extras", extras);
}

void MenuScene::MakePause(MenuParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel = UiKit::Panel(*parts.canvas, "PausePanel", {}, "", {0, 0, 0, 0.75f}, kPauseLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::Pause);
  UiKit::Label(panel, "PausedLabel", "Paused", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {400, 70}}, 48);
  auto& pause = parts.scene.CreateObject("PauseGame").AddComponent<PauseGame>();
  // The system's pause freezes the game; the panel shows why, and its button is the way back.
  pause.OnPause.AddListener(panel, [&panel] { panel.SetActive(true); });
  engine::Button& resume = UiKit::MakeButton(
      panel, "ResumeButton", "Resume", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {300, 70}}, kPauseLayer + 1);
  resume.onClick.AddListener(pause, [&pause, &panel] {
    pause.Enable(false);
    panel.SetActive(false);
  });
  controls.AddOverlayButton("resume", resume);
  controls.AddOverlay(panel);
  parts.widgets->AddBlocker(panel);
  panel.SetActive(false);

  engine::Button& button =
      UiKit::MakeButton(*parts.canvas, "PauseButton", "II", {{1, 0}, {1, 0}, {-20, 20}, {64, 64}}, 1);
  button.onClick.AddListener(pause, [&pause, &panel] {
    pause.Enable(true);
    panel.SetActive(true);
  });
  controls.AddButton("pause", button);
}
