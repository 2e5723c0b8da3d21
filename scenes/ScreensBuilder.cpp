// The night's screen in the 1280 x 720 canvas: HUD, monitor controls, panels and the buttons bound to
// scripts.
#include "scenes/ScreensBuilder.h"

#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/PauseGame.h"
#include "game/menu/PlayNight.h"
#include "game/menu/RandomOfferButton.h"
#include "game/night/CameraSwitch.h"
#include "game/night/DominikTrigger.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/JohnTrigger.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "game/night/QuorTrigger.h"
#include "game/night/TriggerAction.h"
#include "game/save/JSONController.h"
#include "scenes/ActivationEvents.h"
#include "scenes/KillScreenBuilder.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"
#include "scenes/SceneControls.h"
#include "scenes/present/MonitorMark.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using present::EnemyKind;
using present::Screen;
using present::ScreenMark;

constexpr int kHudLayer = 0;
constexpr int kScreamLayer = 10;
constexpr int kEventLayer = 20;
constexpr int kEndLayer = 30;
constexpr int kPauseLayer = 40;

// The kill screens in screen order, as the kill manager indexes them.
constexpr EnemyKind kKillScreens[] = {EnemyKind::Varnok, EnemyKind::John, EnemyKind::Quorrin,
                                      EnemyKind::Dominik, EnemyKind::Entity};

GameObject& Group(GameObject& parent, const std::string& name, bool active = true) {
  GameObject& group = parent.CreateChild(name);
  auto& rect = group.AddComponent<engine::UiRect>();
  rect.blocksTaps = false;
  group.SetActive(active);
  return group;
}

engine::Text& Label(GameObject& on, const std::string& text, int size) {
  auto& label = on.AddComponent<engine::Text>(text);
  label.fontSize = size;
  return label;
}

}  // namespace

GameObject& ScreensBuilder::Panel(GameObject& parent, const std::string& name, const Rect& rect,
                                  const std::string& sprite, Color color, int layer) {
  GameObject& panel = parent.CreateChild(name);
  auto& r = panel.AddComponent<engine::UiRect>();
  r.anchor = rect.anchor;
  r.pivot = rect.pivot;
  r.position = rect.position;
  r.size = rect.size;
  r.layer = layer;
  auto& image = panel.AddComponent<engine::Image>(sprite);
  image.color = color;
  return panel;
}

engine::Button& ScreensBuilder::MakeButton(GameObject& parent, const std::string& name,
                                           const std::string& label, const Rect& rect) {
  GameObject& object = Panel(parent, name, rect, "", {0.1f, 0.12f, 0.12f, 0.85f}, kHudLayer);
  Label(object, label, 22);
  return object.AddComponent<engine::Button>();
}

void ScreensBuilder::BuildCanvas(NightParts& parts) {
  GameObject& canvas = parts.Group("Canvas");
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  parts.canvas = &canvas;

  GameObject& clock =
      Panel(canvas, "Clock", {{1, 0}, {1, 0}, {-20, 20}, {230, 50}}, "", Color::Clear(), kHudLayer);
  clock.GetComponent<engine::UiRect>()->blocksTaps = false;
  parts.clock->TimeText = &Label(clock, "00 : 00 AM", 30);

  GameObject& night =
      Panel(canvas, "NightLabel", {{0.5f, 0}, {0.5f, 0}, {0, 20}, {240, 40}}, "", Color::Clear(), kHudLayer);
  night.GetComponent<engine::UiRect>()->blocksTaps = false;
  Label(night, "", 24);
  // The night being played, not the stored one: a night started directly (or replayed) names itself.
  night.AddComponent<engine::LocalizedText>("Menu/NightLabel")
      .SetParameter("Index", fmt::format("{}", parts.config.number), false);

  // The monitor picture: hidden while a camera lag blanks it, and with it every monitor control.
  parts.screenBackGround = &Group(canvas, "ScreenBackGround");
  parts.killer->ScreenBackGround = parts.screenBackGround;
  parts.cameras = &Group(*parts.screenBackGround, "Cameras");

  GameObject& scream = Panel(canvas, "Scrimak", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "Scream/ThinBrutan",
                             Color::White(), kScreamLayer);
  scream.GetComponent<engine::UiRect>()->blocksTaps = false;
  scream.AddComponent<ScreenMark>(Screen::Scream);
  auto& shriek = NightSounds::Make(scream, "Night/Scream");
  scream.AddComponent<ActivationEvents>().onEnable.AddListener(&shriek, &engine::AudioSource::Play);
  scream.SetActive(false);

  GameObject& god = Panel(canvas, "GodPanel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {640, 150}}, "",
                          {0.15f, 0.02f, 0.02f, 0.9f}, kEventLayer);
  god.GetComponent<engine::UiRect>()->blocksTaps = false;
  god.AddComponent<ScreenMark>(Screen::RandomEvent);
  auto& announce = NightSounds::Make(god, "Night/GodAnnounce");
  auto& shown = god.AddComponent<ActivationEvents>();
  shown.onEnable.AddListener(&announce, &engine::AudioSource::Play);
  // Heard, captioned (its cue), and written down: the announcement is never missed by a log either.
  shown.onEnable.AddListener(god, [&god] { god.world().log().Info("Random event announced"); });
  GameObject& eventText = god.CreateChild("EventText");
  eventText.AddComponent<engine::UiRect>();
  Label(eventText, "", 30);
  eventText.AddComponent<engine::LocalizedText>();
  god.SetActive(false);

  // The pictures the family call and the buy button fade in and out.
  GameObject& family = Panel(canvas, "FamilyPicture", {{0, 0.5f}, {0, 0.5f}, {20, 0}, {220, 280}},
                             "Portrait/Family", {1, 1, 1, 0}, kHudLayer);
  family.GetComponent<engine::UiRect>()->blocksTaps = false;
  parts.call->DominikIm = family.GetComponent<engine::Image>();
  GameObject& vexlo = Panel(canvas, "VexloPicture", {{1, 0.5f}, {1, 0.5f}, {-20, 0}, {220, 280}},
                            "Portrait/Vexlo", {1, 1, 1, 0}, kHudLayer);
  vexlo.GetComponent<engine::UiRect>()->blocksTaps = false;
  parts.buy->QuorrinIm = vexlo.GetComponent<engine::Image>();

  if (auto* view = parts.monitor->GetComponent<present::MonitorMark>()) {
    view->picture = parts.screenBackGround;
    view->cameras = parts.cameras;
  }
}

void ScreensBuilder::BuildControls(NightParts& parts) {
  OfficeControls(parts);
  MonitorControls(parts);
  KillScreens(parts);
  WinScreen(parts);
  PauseScreen(parts);
}

void ScreensBuilder::OfficeControls(NightParts& parts) {
  GameObject& office = Group(*parts.canvas, "OfficeControls");
  parts.atMonitor.shownWhenOff.push_back(&office);
  SceneControls& controls = *parts.controls;

  engine::Button& toMonitor =
      MakeButton(office, "ToMonitorButton", "Monitor", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 64}});
  toMonitor.onClick.AddListener(parts.monitorTurn, &MonitorTurn::ToMonitor);
  controls.AddButton("monitor", toMonitor);

  // One control for the generator, shown as "off" while it runs and "on" while it stands: scene data
  // cannot read the generator's state, so each face of the switch knows which way it turns it.
  engine::Button& off =
      MakeButton(office, "GeneratorOffButton", "Generator off", {{0, 1}, {0, 1}, {20, -20}, {220, 64}});
  engine::Button& on =
      MakeButton(office, "GeneratorOnButton", "Generator on", {{0, 1}, {0, 1}, {20, -20}, {220, 64}});
  parts.power.shownWhenOn.push_back(&off.gameObject());
  parts.power.shownWhenOff.push_back(&on.gameObject());
  off.gameObject().SetActive(parts.config.generatorActive);
  on.gameObject().SetActive(!parts.config.generatorActive);
  off.onClick.AddListener(parts.generator, &GeneratorTrigger::UpdateState);
  on.onClick.AddListener(parts.generator, &GeneratorTrigger::UpdateState);
  controls.AddButton("generator", off);
  controls.AddButton("generator", on);

  engine::Button& call =
      MakeButton(office, "CallButton", "Call home", {{1, 1}, {1, 1}, {-260, -20}, {220, 64}});
  call.onClick.AddListener(parts.call, &DominikTrigger::FemilyButtom);
  controls.AddButton("call", call);
  engine::Button& buy = MakeButton(office, "BuyButton", "Buy Vexlo", {{1, 1}, {1, 1}, {-20, -20}, {220, 64}});
  buy.onClick.AddListener(parts.buy, &QuorTrigger::BuyVexlo);
  controls.AddButton("buy", buy);

  // The lamp and the dog are tapped in the office itself, which is in view from the armchair.
  controls.AddTap("lamp", parts.lamp->gameObject(), office);
  controls.AddTap("dog", parts.dog->gameObject(), office);

  engine::Button& pause =
      MakeButton(*parts.canvas, "PauseButton", "II", {{0, 0}, {0, 0}, {20, 20}, {64, 64}});
  controls.AddButton("pause", pause);
}

void ScreensBuilder::MonitorControls(NightParts& parts) {
  SceneControls& controls = *parts.controls;
  // Camera buttons need the cameras up, the player at the monitor and the generator's power.
  GameObject& atMonitor = Group(*parts.cameras, "CameraControls", false);
  parts.atMonitor.shownWhenOn.push_back(&atMonitor);
  GameObject& power = Group(atMonitor, "Power", parts.config.generatorActive);
  parts.power.shownWhenOn.push_back(&power);
  const int cameras = parts.config.cameras;
  for (int i = 1; i <= cameras; ++i) {
    const float x = -20.0f - 110.0f * static_cast<float>((cameras - i) % 3);
    const float y = -110.0f - 80.0f * static_cast<float>((cameras - i) / 3);
    engine::Button& button = MakeButton(power, "CameraButton" + std::to_string(i), "CAM " + std::to_string(i),
                                        {{1, 1}, {1, 1}, {x, y}, {100, 64}});
    CameraSwitch* cameraSwitch = parts.cameraSwitch;
    button.onClick.AddListener(*cameraSwitch, [cameraSwitch, i] { cameraSwitch->SwitchCameraOn(i); });
    controls.AddButton("camera", button, i);
  }
  // Without power the monitor shows no signal, whatever it was left on.
  if (auto* idle = parts.feeds[0]->GetComponent<engine::Image>()) {
    idle->SetEnabled(parts.config.generatorActive);
    GameObject& powerSignal = Group(atMonitor, "PowerSignal", parts.config.generatorActive);
    auto& events = powerSignal.AddComponent<ActivationEvents>();
    (void)events;
  }
  GameObject& back = Group(*parts.screenBackGround, "BackControls", false);
  parts.atMonitor.shownWhenOn.push_back(&back);
  engine::Button& toArmchair =
      MakeButton(back, "ToArmchairButton", "Back", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 64}});
  toArmchair.onClick.AddListener(parts.monitorTurn, &MonitorTurn::ToArmchair);
  controls.AddButton("armchair", toArmchair);
}

void ScreensBuilder::KillScreens(NightParts& parts) {
  GameObject& canvas = *parts.canvas;
  SceneControls& controls = *parts.controls;
  GameObject& endControls = Group(canvas, "KillControls", false);
  endControls.GetComponent<engine::UiRect>()->layer = kEndLayer + 1;
  auto& sting = NightSounds::Make(canvas, "Night/KillSting");
  for (EnemyKind kind : kKillScreens) {
    const std::string who(present::NameOf(kind));
    GameObject& panel = Panel(canvas, "Kill" + who, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "Kill/" + who,
                              Color::White(), kEndLayer);
    panel.AddComponent<ScreenMark>(Screen::Kill, kind);
    KillScreenBuilder::Words(panel, kind);
    // The killer screams in the player's face as it lunges (each kind its own scream), over the sting.
    auto& scream = NightSounds::Make(panel, "Night/Scream/" + who);
    auto& events = panel.AddComponent<ActivationEvents>();
    events.onEnable.AddListener(&sting, &engine::AudioSource::Play);
    events.onEnable.AddListener(&scream, &engine::AudioSource::Play);
    events.onEnable.AddListener(endControls, [&endControls] { endControls.SetActive(true); });
    events.onDisable.AddListener(endControls, [&endControls] { endControls.SetActive(false); });
    panel.SetActive(false);
    parts.killer->PanelKill.push_back(&panel);
    controls.AddOverlay(panel);
  }

  // The face fills the middle of the kill screen: the buttons stand in columns beside it, the way on
  // (continue, a try of luck) on the right under the thumb, the ways out on the left.
  // One allowance of continues for the whole night, whichever kill screen is up.
  engine::Button& cont =
      MakeButton(endControls, "ContinueButton", "Continue", {{1, 0.5f}, {1, 0.5f}, {-20, -45}, {250, 70}});
  auto& offer = cont.gameObject().AddComponent<ContinueOffer>();
  offer.CountContinueMax = parts.config.CountContinueMax;
  offer.Activate.AddListener(parts.killer, &KillerManager::UnKill);
  cont.onClick.AddListener(&offer, &ContinueOffer::OfferContinue);
  controls.AddOverlayButton("continue", cont);

  engine::Button& lucky =
      MakeButton(endControls, "LuckyButton", "Try your luck", {{1, 0.5f}, {1, 0.5f}, {-20, 45}, {250, 64}});
  auto& random = lucky.gameObject().AddComponent<RandomOfferButton>();
  // A winning toss is a continue of its own, from an allowance of its own: it never spends the offer's
  // (a toss that did was never worth more than the continue beside it). The button goes once that
  // allowance is spent (NightFlowBuilder) or at a losing toss.
  auto& luck = lucky.gameObject().AddComponent<ContinueOffer>();
  luck.CountContinueMax = parts.config.LuckyContinueMax;
  luck.Activate.AddListener(parts.killer, &KillerManager::UnKill);
  random.continueOffer = &luck;
  // A losing draw costs the try: the button goes, the continue offer stays.
  GameObject* luckyObject = &lucky.gameObject();
  random.Default.AddListener(*luckyObject, [luckyObject] { luckyObject->SetActive(false); });
  KillScreenBuilder::Coin(canvas, lucky, random, luck, kEndLayer + 2);
  controls.AddOverlayButton("lucky", lucky);

  engine::Button& reload =
      MakeButton(endControls, "ReloadButton", "Retry night", {{0, 0.5f}, {0, 0.5f}, {20, -42}, {250, 64}});
  reload.onClick.AddListener(parts.playNight, &PlayNight::ReLoad);
  controls.AddOverlayButton("reload", reload);
  engine::Button& menu =
      MakeButton(endControls, "MenuButton", "Menu", {{0, 0.5f}, {0, 0.5f}, {20, 42}, {250, 64}});
  menu.onClick.AddListener(parts.playNight, &PlayNight::OnPlayNight);
  controls.AddOverlayButton("menu", menu);
  controls.AddOverlay(endControls);
}

void ScreensBuilder::WinScreen(NightParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel = Panel(*parts.canvas, "PanelWin", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "Win",
                            {0.9f, 0.85f, 0.6f, 1}, kEndLayer);
  panel.AddComponent<ScreenMark>(Screen::Win);
  Label(panel, "06 : 00 AM", 64);
  auto& shown = panel.AddComponent<ActivationEvents>();
  // The win music starts silent with the screen; the win fades it up.
  if (engine::AudioSource* music = parts.killer->WinSound)
    shown.onEnable.AddListener(music, &engine::AudioSource::Play);
  // The win has stored the next night by the time its screen shows: writing it now means a crash or a
  // flat battery on the win screen loses nothing.
  shown.onEnable.AddListener(panel, [] {
    if (Core::JSONController* saver = Core::JSONController::singleton().Get()) saver->Save_JSON();
  });
  engine::Button& reload =
      MakeButton(panel, "WinReloadButton", "Play again", {{0.5f, 1}, {1, 1}, {-10, -40}, {260, 64}});
  reload.onClick.AddListener(parts.playNight, &PlayNight::ReLoad);
  controls.AddOverlayButton("reload", reload);
  engine::Button& menu =
      MakeButton(panel, "WinMenuButton", "Menu", {{0.5f, 1}, {0, 1}, {10, -40}, {260, 64}});
  menu.onClick.AddListener(parts.playNight, &PlayNight::OnPlayNight);
  controls.AddOverlayButton("menu", menu);
  panel.SetActive(false);
  parts.killer->PanelWin = &panel;
  controls.AddOverlay(panel);
}

void ScreensBuilder::PauseScreen(NightParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel =
      Panel(*parts.canvas, "PausePanel", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "", {0, 0, 0, 0.7f}, kPauseLayer);
  panel.AddComponent<ScreenMark>(Screen::Pause);
  // Top to bottom: the title, the volume sliders (added with the night's mixer), resume, menu, retry.
  GameObject& title = Panel(panel, "PausedLabel", {{0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 70}}, "",
                            Color::Clear(), kPauseLayer);
  title.GetComponent<engine::UiRect>()->blocksTaps = false;
  Label(title, "Paused", 48);
  auto& pause = parts.Group("PauseGame").AddComponent<PauseGame>();
  // The system's pause freezes the game; the panel shows why, and its button is the way back.
  pause.OnPause.AddListener(panel, [&panel] { panel.SetActive(true); });
  engine::Button& resume =
      MakeButton(panel, "ResumeButton", "Resume", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 95}, {300, 70}});
  resume.onClick.AddListener(pause, [&pause, &panel] {
    pause.Enable(false);
    panel.SetActive(false);
  });
  controls.AddOverlayButton("resume", resume);
  engine::Button& menu =
      MakeButton(panel, "PauseMenuButton", "Menu", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 185}, {300, 64}});
  menu.onClick.AddListener(pause, [&pause, playNight = parts.playNight] {
    pause.Enable(false);
    playNight->OnPlayNight();
  });
  controls.AddOverlayButton("menu", menu);
  // A night can be started over from here too, as from its end screens.
  engine::Button& retry =
      MakeButton(panel, "PauseReloadButton", "Retry night", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 265}, {300, 64}});
  retry.onClick.AddListener(pause, [&pause, playNight = parts.playNight] {
    pause.Enable(false);
    playNight->ReLoad();
  });
  controls.AddOverlayButton("reload", retry);
  panel.SetActive(false);
  controls.AddOverlay(panel);

  GameObject* pauseButton = parts.scene.Find("PauseButton");
  if (auto* button = pauseButton ? pauseButton->GetComponent<engine::Button>() : nullptr) {
    button->onClick.AddListener(pause, [&pause, &panel] {
      pause.Enable(true);
      panel.SetActive(true);
    });
  }
}
