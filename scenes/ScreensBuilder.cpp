// The night's screen in the 1280 x 720 canvas: HUD, office controls, panels and the buttons bound to
// scripts. Controls are at least present::kTouchTarget each way, with present::kControlGap between.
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
#include "game/enemies/Enemy.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/PauseGame.h"
#include "game/menu/PlayNight.h"
#include "game/menu/RandomOfferButton.h"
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
#include "scenes/CustomNightTable.h"
#include "scenes/KillScreenBuilder.h"
#include "scenes/MonitorMapBuilder.h"
#include "scenes/NightHelpBuilder.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/WinSummary.h"
#include "scenes/present/MonitorMark.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::Color;
using engine::GameObject;
using present::EnemyKind;
using present::Screen;
using present::ScreenMark;

constexpr int kHudLayer = NightParts::kHudLayer;
constexpr int kScreamLayer = NightParts::kScreamLayer;
constexpr int kEventLayer = NightParts::kEventLayer;
constexpr int kEndLayer = NightParts::kEndLayer;
constexpr int kPauseLayer = NightParts::kPauseLayer;

// The kill screens in screen order, as the kill manager indexes them.
constexpr EnemyKind kKillScreens[] = {EnemyKind::Varnok, EnemyKind::John, EnemyKind::Quorrin,
                                      EnemyKind::Dominik, EnemyKind::Entity};

engine::Button& HudButton(GameObject& parent, const std::string& name, const std::string& term,
                          const UiKit::Rect& rect) {
  return UiKit::MakeButton(parent, name, term, rect, kHudLayer);
}

}  // namespace

void ScreensBuilder::BuildCanvas(NightParts& parts) {
  GameObject& canvas = parts.Group("Canvas");
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  parts.canvas = &canvas;

  // The top middle holds the captions: the pause button, the night and the clock stand clear of it.
  UiKit::CaptionStrip(canvas, {{0.5f, 0}, {0.5f, 0}, {0, 76}, {560, 96}}, kHudLayer);
  parts.clock->TimeText = &UiKit::Label(canvas, "Clock", "", {{1, 0}, {1, 0}, {-20, 20}, {230, 50}}, 30,
                                        engine::UiRect::Align::Right);
  parts.clock->TimeText->text = "00 : 00 AM";
  // The night being played, not the stored one: a night started directly (or replayed) names itself.
  engine::Text& night =
      UiKit::Label(canvas, "NightLabel", "", {{0.5f, 0}, {0.5f, 0}, {0, 20}, {240, 40}}, 24);
  const bool custom = parts.config.name == CustomNightTable::kSceneName;
  auto& label = night.gameObject().AddComponent<engine::LocalizedText>(custom ? "Menu/CustomNightLabel"
                                                                               : "Menu/NightLabel");
  label.SetParameter("Index", fmt::format("{}", parts.config.number));

  // The monitor picture: hidden while a camera lag blanks it, and with it every monitor control.
  parts.screenBackGround = &UiKit::Group(canvas, "ScreenBackGround");
  parts.killer->ScreenBackGround = parts.screenBackGround;
  parts.cameras = &UiKit::Group(*parts.screenBackGround, "Cameras");

  GameObject& scream =
      UiKit::Backdrop(canvas, "Scrimak", {}, "Scream/ThinBrutan", Color::White(), kScreamLayer);
  scream.AddComponent<ScreenMark>(Screen::Scream);
  auto& shriek = NightSounds::Make(scream, "Night/Scream");
  scream.AddComponent<ActivationEvents>().onEnable.AddListener(&shriek, &engine::AudioSource::Play);
  scream.SetActive(false);
  parts.scream = &scream;

  GameObject& god = UiKit::Backdrop(canvas, "GodPanel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {640, 150}},
                                    "", {0.15f, 0.02f, 0.02f, 0.9f}, kEventLayer);
  god.AddComponent<ScreenMark>(Screen::RandomEvent);
  // The voice booms out of the dark behind the armchair.
  auto& announce = NightSounds::Make(*parts.behindArmchair, "Night/GodAnnounce");
  auto& shown = god.AddComponent<ActivationEvents>();
  shown.onEnable.AddListener(&announce, &engine::AudioSource::Play);
  // Heard, captioned (its cue), and written down: the announcement is never missed by a log either.
  shown.onEnable.AddListener(god, [&god] { god.world().log().Info("Random event announced"); });
  engine::Text& eventText = UiKit::Label(god, "EventText", "", {}, 30);
  parts.eventText = &eventText.gameObject().AddComponent<engine::LocalizedText>();
  god.SetActive(false);
  parts.eventPanel = &god;

  // The pictures the family call and the buy button fade in and out, side by side above the desk: in
  // view from the armchair and clear of every control, the camera map on either side included.
  GameObject& family = UiKit::Backdrop(canvas, "FamilyPicture", {{0.5f, 0}, {1, 0}, {-60, 180}, {220, 280}},
                                       "Portrait/Family", {1, 1, 1, 0}, kHudLayer);
  parts.call->DominikIm = family.GetComponent<engine::Image>();
  GameObject& vexlo = UiKit::Backdrop(canvas, "VexloPicture", {{0.5f, 0}, {0, 0}, {60, 180}, {220, 280}},
                                      "Portrait/Vexlo", {1, 1, 1, 0}, kHudLayer);
  parts.buy->QuorrinIm = vexlo.GetComponent<engine::Image>();

  if (auto* view = parts.monitor->GetComponent<present::MonitorMark>()) {
    view->picture = parts.screenBackGround;
    view->cameras = parts.cameras;
  }
}

void ScreensBuilder::BuildControls(NightParts& parts) {
  OfficeControls(parts);
  MonitorMapBuilder::Build(parts);
  KillScreens(parts);
  WinScreen(parts);
  PauseScreen(parts);
  NightHelpBuilder::Build(parts);
}

void ScreensBuilder::OfficeControls(NightParts& parts) {
  GameObject& office = UiKit::Group(*parts.canvas, "OfficeControls");
  parts.atMonitor.shownWhenOff.push_back(&office);
  SceneControls& controls = *parts.controls;

  engine::Button& toMonitor =
      HudButton(office, "ToMonitorButton", "Night/Monitor", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {280, 96}});
  toMonitor.onClick.AddListener(parts.monitorTurn, &MonitorTurn::ToMonitor);
  parts.toMonitorButton = &toMonitor;
  controls.AddButton("monitor", toMonitor);

  // One control for the generator, shown as "off" while it runs and "on" while it stands: scene data
  // cannot read the generator's state, so each face of the switch knows which way it turns it.
  const UiKit::Rect generator{{0, 1}, {0, 1}, {20, -20}, {240, 96}};
  engine::Button& off = HudButton(office, "GeneratorOffButton", "Night/GeneratorOff", generator);
  engine::Button& on = HudButton(office, "GeneratorOnButton", "Night/GeneratorOn", generator);
  parts.power.shownWhenOn.push_back(&off.gameObject());
  parts.power.shownWhenOff.push_back(&on.gameObject());
  off.gameObject().SetActive(parts.config.generatorActive);
  on.gameObject().SetActive(!parts.config.generatorActive);
  off.onClick.AddListener(parts.generator, &GeneratorTrigger::UpdateState);
  on.onClick.AddListener(parts.generator, &GeneratorTrigger::UpdateState);
  parts.generatorOffButton = &off;
  parts.generatorOnButton = &on;
  controls.AddButton("generator", off);
  controls.AddButton("generator", on);

  engine::Button& call =
      HudButton(office, "CallButton", "Night/Call", {{1, 1}, {1, 1}, {-260, -20}, {220, 96}});
  call.onClick.AddListener(parts.call, &DominikTrigger::FemilyButtom);
  controls.AddButton("call", call);
  engine::Button& buy = HudButton(office, "BuyButton", "Night/Buy", {{1, 1}, {1, 1}, {-20, -20}, {220, 96}});
  buy.onClick.AddListener(parts.buy, &QuorTrigger::BuyVexlo);
  controls.AddButton("buy", buy);
  // A left-handed player gets the generator on the right and the call and the buy button on the left.
  for (engine::Button* button : {&off, &on, &call, &buy})
    parts.mirrored.push_back(button->gameObject().GetComponent<engine::UiRect>());

  // The lamp and the dog are tapped in the office itself, which is in view from the armchair.
  controls.AddTap("lamp", parts.lamp->gameObject(), office);
  controls.AddTap("dog", parts.dog->gameObject(), office);

  engine::Button& pause =
      HudButton(*parts.canvas, "PauseButton", "Night/PauseButton", {{0, 0}, {0, 0}, {20, 20}, {96, 96}});
  controls.AddButton("pause", pause);
  parts.pauseButton = &pause;
}

void ScreensBuilder::KillScreens(NightParts& parts) {
  GameObject& canvas = *parts.canvas;
  SceneControls& controls = *parts.controls;
  GameObject& endControls = UiKit::Group(canvas, "KillControls", false);
  parts.killControls = &endControls;
  endControls.GetComponent<engine::UiRect>()->layer = kEndLayer + 1;
  auto& sting = NightSounds::Make(canvas, "Night/KillSting");
  // Under the sting and the scream, the kill screen's own sound for as long as it is up.
  auto& dread = NightSounds::Make(canvas, "Night/KillBed");
  for (EnemyKind kind : kKillScreens) {
    const std::string who(present::NameOf(kind));
    GameObject& panel = UiKit::Panel(canvas, "Kill" + who, {}, "Kill/" + who, Color::White(), kEndLayer);
    panel.AddComponent<ScreenMark>(Screen::Kill, kind);
    KillScreenBuilder::Words(panel, kind);
    // The killer's scream is captioned under its name.
    UiKit::CaptionStrip(panel, {{0.5f, 0}, {0.5f, 0}, {0, 96}, {560, 96}}, kEndLayer);
    // The killer screams in the player's face as it lunges (each kind its own scream), over the sting.
    auto& scream = NightSounds::Make(panel, "Night/Scream/" + who);
    auto& events = panel.AddComponent<ActivationEvents>();
    events.onEnable.AddListener(&sting, &engine::AudioSource::Play);
    events.onEnable.AddListener(&scream, &engine::AudioSource::Play);
    events.onEnable.AddListener(&dread, &engine::AudioSource::Play);
    events.onDisable.AddListener(&dread, &engine::AudioSource::Stop);
    events.onEnable.AddListener(endControls, [&endControls] { endControls.SetActive(true); });
    events.onDisable.AddListener(endControls, [&endControls] { endControls.SetActive(false); });
    panel.SetActive(false);
    parts.killer->PanelKill.push_back(&panel);
    controls.AddOverlay(panel);
  }

  // The face fills the middle of the kill screen: the buttons stand in columns beside it, the way on
  // (continue, a try of luck) on the right under the thumb, the ways out on the left.
  // One allowance of continues for the whole night, whichever kill screen is up.
  const auto column = [](float side, float y) {
    return UiKit::Rect{{side, 0.5f}, {side, 0.5f}, {side > 0 ? -20.0f : 20.0f, y}, {260, 96}};
  };
  engine::Button& cont = UiKit::MakeButton(endControls, "ContinueButton", "Kill/Continue", column(1, -54), 0);
  auto& offer = cont.gameObject().AddComponent<ContinueOffer>();
  offer.CountContinueMax = parts.config.CountContinueMax;
  offer.Activate.AddListener(parts.killer, &KillerManager::UnKill);
  cont.onClick.AddListener(&offer, &ContinueOffer::OfferContinue);
  parts.continueOffer = &offer;
  controls.AddOverlayButton("continue", cont);

  engine::Button& lucky = UiKit::MakeButton(endControls, "LuckyButton", "Kill/Lucky", column(1, 54), 0);
  auto& random = lucky.gameObject().AddComponent<RandomOfferButton>();
  // A winning toss is a continue of its own, from an allowance of its own: it never spends the offer's
  // (a toss that did was never worth more than the continue beside it). The button goes once that
  // allowance is spent (NightFlowBuilder) or at a losing toss.
  auto& luck = lucky.gameObject().AddComponent<ContinueOffer>();
  luck.CountContinueMax = parts.config.LuckyContinueMax;
  luck.Activate.AddListener(parts.killer, &KillerManager::UnKill);
  random.continueOffer = &luck;
  parts.luckyOffer = &luck;
  // A losing draw costs the try: the button goes, the continue offer stays.
  GameObject* luckyObject = &lucky.gameObject();
  random.Default.AddListener(*luckyObject, [luckyObject] { luckyObject->SetActive(false); });
  KillScreenBuilder::Coin(canvas, lucky, random, luck, kEndLayer + 2);
  controls.AddOverlayButton("lucky", lucky);

  engine::Button& reload = UiKit::MakeButton(endControls, "ReloadButton", "Kill/Retry", column(0, -54), 0);
  reload.onClick.AddListener(parts.playNight, &PlayNight::ReLoad);
  controls.AddOverlayButton("reload", reload);
  engine::Button& menu = UiKit::MakeButton(endControls, "MenuButton", "Night/Menu", column(0, 54), 0);
  menu.onClick.AddListener(parts.playNight, &PlayNight::OnPlayNight);
  controls.AddOverlayButton("menu", menu);
  controls.AddOverlay(endControls);
}

void ScreensBuilder::WinScreen(NightParts& parts) {
  SceneControls& controls = *parts.controls;
  GameObject& panel = UiKit::Panel(*parts.canvas, "PanelWin", {}, "Win", {0.9f, 0.85f, 0.6f, 1}, kEndLayer);
  panel.AddComponent<ScreenMark>(Screen::Win);
  UiKit::Label(panel, "WinTime", "", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {800, 100}}, 64).text =
      "06 : 00 AM";
  UiKit::Label(panel, "WinLine", "Win/Line", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {800, 60}}, 32);
  // The night in three figures: how long at the monitor, how many sent away, how many second chances.
  engine::Text& summaryText =
      UiKit::Label(panel, "WinSummary", "", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 90}}, 26);
  auto& summary = parts.Group("WinCounts").AddComponent<WinSummary>();
  summary.text = &UiKit::Localize(summaryText, "Win/Summary",
                                  {{"Minutes", "0"}, {"Seconds", "0"}, {"DrivenOff", "0"}, {"Continues", "0"}});
  summary.enemies = parts.scene.FindComponents<Enemy>();
  auto& shown = panel.AddComponent<ActivationEvents>();
  shown.onEnable.AddListener(&summary, &WinSummary::Fill);
  // The clock strikes six as the screen comes up.
  auto& strikes = NightSounds::Make(panel, "Night/ClockStrikes");
  shown.onEnable.AddListener(&strikes, &engine::AudioSource::Play);
  // The win music starts silent with the screen; the win fades it up.
  if (engine::AudioSource* music = parts.killer->WinSound)
    shown.onEnable.AddListener(music, &engine::AudioSource::Play);
  // The win has stored the next night by the time its screen shows: writing it now means a crash or a
  // flat battery on the win screen loses nothing.
  shown.onEnable.AddListener(panel, [] {
    if (Core::JSONController* saver = Core::JSONController::singleton().Get()) saver->Save_JSON();
  });
  // The way on first: the next night (after the last there is none), then the night again, then the menu.
  const bool last = parts.config.number >= PlayNight::kLastNight;
  const auto row = [last](int slot) {
    const float x = last ? (slot - 0.5f) * 280 : (slot - 1) * 280.0f;
    return UiKit::Rect{{0.5f, 1}, {0.5f, 1}, {x, -40}, {260, 96}};
  };
  int slot = 0;
  if (!last) {
    engine::Button& next = UiKit::MakeButton(panel, "WinNextButton", "Win/Next", row(slot++), 0);
    next.onClick.AddListener(parts.playNight, &PlayNight::NextNight);
    controls.AddOverlayButton("next night", next);
  }
  engine::Button& reload = UiKit::MakeButton(panel, "WinReloadButton", "Win/Again", row(slot++), 0);
  reload.onClick.AddListener(parts.playNight, &PlayNight::ReLoad);
  controls.AddOverlayButton("reload", reload);
  engine::Button& menu = UiKit::MakeButton(panel, "WinMenuButton", "Night/Menu", row(slot++), 0);
  menu.onClick.AddListener(parts.playNight, &PlayNight::OnPlayNight);
  controls.AddOverlayButton("menu", menu);
  panel.SetActive(false);
  parts.killer->PanelWin = &panel;
  controls.AddOverlay(panel);
}

void ScreensBuilder::PauseScreen(NightParts& parts) {
  SceneControls& controls = *parts.controls;
  // Opaque: a paused night hides the office and the feed, so a pause is no time to study them.
  GameObject& panel =
      UiKit::Panel(*parts.canvas, "PausePanel", {}, "", {0.03f, 0.03f, 0.04f, 1}, kPauseLayer);
  parts.pausePanel = &panel;
  panel.AddComponent<ScreenMark>(Screen::Pause);
  // The title on top; the volume sliders (added with the night's mixer) on the left, the buttons on
  // the right; the captions below them.
  UiKit::Label(panel, "PausedLabel", "Pause/Title", {{0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 70}}, 48);
  UiKit::CaptionStrip(panel, {{0.5f, 1}, {0.5f, 1}, {0, -24}, {560, 96}}, kPauseLayer);
  auto& pause = parts.Group("PauseGame").AddComponent<PauseGame>();
  // The system's pause freezes the game; the panel shows why, and its button is the way back.
  pause.OnPause.AddListener(panel, [&panel] { panel.SetActive(true); });
  const auto column = [](float y) { return UiKit::Rect{{0, 0}, {0, 0}, {820, y}, {360, 96}}; };
  engine::Button& resume = UiKit::MakeButton(panel, "ResumeButton", "Pause/Resume", column(150), 0);
  resume.onClick.AddListener(pause, [&pause, &panel] {
    pause.Enable(false);
    panel.SetActive(false);
  });
  controls.AddOverlayButton("resume", resume);
  parts.howToButton = &UiKit::MakeButton(panel, "HowToButton", "Pause/HowTo", column(258), 0);
  // A night can be started over from here too, as from its end screens.
  engine::Button& retry = UiKit::MakeButton(panel, "PauseReloadButton", "Kill/Retry", column(366), 0);
  retry.onClick.AddListener(pause, [&pause, playNight = parts.playNight] {
    pause.Enable(false);
    playNight->ReLoad();
  });
  controls.AddOverlayButton("reload", retry);
  engine::Button& menu = UiKit::MakeButton(panel, "PauseMenuButton", "Night/Menu", column(474), 0);
  menu.onClick.AddListener(pause, [&pause, playNight = parts.playNight] {
    pause.Enable(false);
    playNight->OnPlayNight();
  });
  controls.AddOverlayButton("menu", menu);
  panel.SetActive(false);
  controls.AddOverlay(panel);

  if (engine::Button* button = parts.pauseButton) {
    button->onClick.AddListener(pause, [&pause, &panel] {
      pause.Enable(true);
      panel.SetActive(true);
    });
  }
}
