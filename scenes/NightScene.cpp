// Assembles a night the way its scene data would: scripts in start order, office, cameras, enemies, screens.
#include "scenes/NightScene.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/PlayNight.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "game/night/TriggerAction.h"
#include "game/save/JSONController.h"
#include "scenes/ActivationEvents.h"
#include "scenes/CameraBuilder.h"
#include "scenes/EnemyBuilder.h"
#include "scenes/LanguageChoice.h"
#include "scenes/NightConfig.h"
#include "scenes/NightFlowBuilder.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"
#include "scenes/OfficeBuilder.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneControls.h"
#include "scenes/ScreensBuilder.h"
#include "scenes/TransitionBuilder.h"
#include "scenes/UiKit.h"
#include "scenes/present/ScreenMark.h"
#include "scenes/present/SoundMark.h"

namespace {

// Above every screen of the night, the pause screen included.
constexpr int kTransitionLayer = NightParts::kTransitionLayer;

// The scripts others reach through their static slots start first, in the order they rely on: the save
// controller loads the store, the clock starts, the kill manager listens to its end, the threat check
// is there before any enemy can arrive, and the night's number is known before anything is won.
void MakeManagers(NightParts& parts) {
  engine::Scene& scene = parts.scene;
  scene.CreateObject("SaveController").AddComponent<Core::JSONController>();
  scene.CreateObject("Language").AddComponent<LanguageChoice>();
  auto& clock = scene.CreateObject("NightTime").AddComponent<NightTime>();
  clock.TimeToSecond = parts.config.TimeToSecond;
  parts.clock = &clock;
  parts.killer = &scene.CreateObject("KillerManager").AddComponent<KillerManager>();
  parts.checker = &scene.CreateObject("ThreatCheck").AddComponent<CheckTriggersEnemys>();
  auto& launch = scene.CreateObject("NightLaunch").AddComponent<PlayNight>();
  launch.SceneNumber = parts.config.number;
  launch.BaseScene = true;
  parts.playNight = &launch;
  // Made this early because later builders register their buttons on it and hang further
  // components on its object.
  parts.controls = &scene.CreateObject("PlayerControls").AddComponent<SceneControls>();
}

// The night's music and ambience: sources of the kill manager, the ambience and the hum running from the
// start. The ambience is the room's air all round the player; the lag's static comes out of the monitor.
void MakeMusic(NightParts& parts) {
  engine::GameObject& managerObject = parts.killer->gameObject();
  KillerManager& killer = *parts.killer;
  engine::GameObject& air = managerObject.CreateChild("Air");
  air.AddComponent<present::SoundMark>(present::SoundPlace::Around);
  killer.BackGroundSound = &NightSounds::Make(air, "Night/Ambience");
  killer.WinSound = &NightSounds::Make(managerObject, "Night/WinMusic", 0.0f);
  killer.HistorySound = &NightSounds::Make(managerObject, "Night/History");
  engine::GameObject& speaker = managerObject.CreateChild("MonitorSpeaker");
  speaker.AddComponent<present::SoundMark>(present::SoundPlace::Monitor);
  killer.LagCameraSound = &NightSounds::Make(speaker, "Night/CameraLag");
  auto& start = parts.scene.CreateObject("StartSounds").AddComponent<ActionsForStart>();
  start.OnStart.AddListener(killer.BackGroundSound, &engine::AudioSource::Play);
  start.OnStart.AddListener(parts.generator->Shum, &engine::AudioSource::Play);
}

// Binds every state mirror to the control or device that changes that state, after all markers exist.
void WireMirrors(NightParts& parts) {
  engine::Button* toMonitor = parts.toMonitorButton;
  engine::Button* toArmchair = parts.toArmchairButton;
  const Mirror view = parts.atMonitor;
  toMonitor->onClick.AddListener(*parts.monitorTurn, [view] { view.Set(true); });
  toArmchair->onClick.AddListener(*parts.monitorTurn, [view] { view.Set(false); });

  engine::Button* off = parts.generatorOffButton;
  engine::Button* on = parts.generatorOnButton;
  const Mirror power = parts.power;
  engine::Image* idleFeed = parts.feeds[0]->GetComponent<engine::Image>();
  // The generator is heard failing as it is switched off and running up as it is switched on.
  engine::AudioSource* failing = &NightSounds::Make(parts.generator->gameObject(), "Night/GeneratorStop");
  engine::AudioSource* starting = &NightSounds::Make(parts.generator->gameObject(), "Night/GeneratorStart");
  off->onClick.AddListener(*parts.generator, [power, idleFeed, failing] {
    power.Set(false);
    idleFeed->SetEnabled(false);
    failing->Play();
  });
  on->onClick.AddListener(*parts.generator, [power, idleFeed, starting] {
    power.Set(true);
    idleFeed->SetEnabled(true);
    starting->Play();
  });
  idleFeed->SetEnabled(parts.config.generatorActive);

  parts.lampOn.BindTo(parts.lamp->onActivate, parts.lamp->onDeactivate);
  for (std::size_t i = 1; i < parts.feeds.size(); ++i) {
    auto* events = parts.feeds[i]->GetComponent<ActivationEvents>();
    parts.cameraChosen[i].BindTo(events->onEnable, events->onDisable);
  }
}

}  // namespace

void NightScene::Register(engine::SceneManager& scenes) {
  for (int n = 1; n <= kNights; ++n) {
    const std::string name = PlayNight::NightSceneName(n);
    // The name is captured by value, because the builder runs when the scene is loaded, long after
    // this loop's string is gone. Values are read at that point too, so each load reads
    // nights.json again.
    scenes.Register(name, [name](engine::Scene& scene) { Build(scene, name); });
  }
}

void NightScene::Build(engine::Scene& scene, const std::string& name) {
  engine::World& world = scene.world();
  const NightConfigResult result = LoadNightConfig(world.platform().GameDataPath(), name);
  // Warnings are logged whether or not the night loads; errors are logged only when there are no
  // values to build from, and the refusal screen then takes the night's place.
  for (const std::string& warning : result.warnings) world.log().Warning(warning);
  if (!result.config) {
    for (const std::string& error : result.errors) world.log().Error(error);
    BuildRefused(scene, name);
    return;
  }
  // The parts hold the values by reference, and the result owning them lives until this call
  // returns.
  Build(scene, *result.config);
}

// Each step fills fields of the parts that later steps read, so the order matters. The managers
// come first because others reach them, the canvas before whatever is placed on it, and the music
// once the kill manager and generator are there.
void NightScene::Build(engine::Scene& scene, const NightConfig& config) {
  NightSounds::RegisterClips();
  // Lives only for the length of the build: a listener that outlasts it must capture the objects
  // or copies it needs, not the parts.
  NightParts parts(scene, config);
  MakeManagers(parts);
  OfficeBuilder::Build(parts);
  ScreensBuilder::BuildCanvas(parts);
  CameraBuilder::Build(parts);
  EnemyBuilder::Build(parts);
  MakeMusic(parts);
  ScreensBuilder::BuildControls(parts);
  // Comes after the enemies and controls, since a marker added to a mirror later would miss the
  // copies taken here.
  WireMirrors(parts);
  TransitionBuilder::Build(*parts.canvas, kTransitionLayer);
  SaveNoticeBuilder::Build(*parts.canvas);
  NightFlowBuilder::Build(parts);
}

// Builds a small scene of its own in place of the night: a message and a button to the menu. None
// of the night's managers are made, so it creates the language choice and the controls it needs
// itself.
void NightScene::BuildRefused(engine::Scene& scene, const std::string& name) {
  scene.world().log().Error(
      fmt::format("{} is not loaded: its values in nights.json do not pass the checks", name));
  scene.CreateObject("Language").AddComponent<LanguageChoice>();
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UiRect>();
  canvas.AddComponent<present::ScreenMark>(present::Screen::Refused);
  // The scene name fills the text's Night argument, so the player reads which night was refused,
  // for example Night3.
  UiKit::Localize(canvas.AddComponent<engine::Text>(), "Night/Refused", {{"Night", name}});
  engine::Button& button =
      UiKit::MakeButton(canvas, "MenuButton", "Night/Menu", {{0.5f, 1}, {0.5f, 1}, {0, -40}, {260, 96}}, 0);
  engine::GameObject& back = button.gameObject();
  button.onClick.AddListener(back, [&back] { back.world().scenes().LoadAsync("BaseMenu"); });
  // The button is also registered with the controls under the name menu, as an overlay button like
  // those of the how-to page.
  scene.CreateObject("PlayerControls").AddComponent<SceneControls>().AddOverlayButton("menu", button);
}
