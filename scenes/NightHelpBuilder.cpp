// The tips with the moments that bring them up (night 1's teaching, every enemy's first appearance), and
// the how-to page behind the pause screen.
#include "scenes/NightHelpBuilder.h"

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/ActionsForStart.h"
#include "game/night/KillerManager.h"
#include "scenes/ActivationEvents.h"
#include "scenes/FactPages.h"
#include "scenes/NightParts.h"
#include "scenes/NightTips.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;

enum TipIndex : std::size_t { kMonitor, kCameras, kLamp, kSound };
constexpr const char* kTipTerms[] = {"Tip/Monitor", "Tip/Cameras", "Tip/Lamp", "Tip/Sound"};

constexpr engine::Color kTipColor{0.08f, 0.1f, 0.14f, 0.94f};
constexpr engine::Color kHowToColor{0.03f, 0.03f, 0.04f, 1};

// A tip's panel, hidden, with the button that dismisses it. Top right, above the camera map and clear
// of the feed's picture, of the buttons along the bottom and of the dark corner on the left where the
// lamp's tip points (a left-handed player gets it on the left, as the map). The caller adds the words.
GameObject& TipFrame(NightParts& parts, GameObject& holder, const std::string& name, present::EnemyKind about,
                     NightTips& tips) {
  GameObject& panel = UiKit::Panel(holder, name, {{1, 0}, {1, 0}, {-20, 128}, {336, 248}}, "", kTipColor,
                                   NightParts::kTipLayer);
  panel.AddComponent<present::ScreenMark>(present::Screen::Tip, about);
  engine::Button& gotIt = UiKit::MakeButton(panel, "TipButton", "Tip/GotIt",
                                            {{1, 1}, {1, 1}, {-12, -12}, {180, 96}}, NightParts::kTipLayer);
  gotIt.onClick.AddListener(&tips, &NightTips::Dismiss);
  parts.controls->AddButton("dismiss", gotIt);
  parts.mirrored.push_back(panel.GetComponent<engine::UiRect>());
  panel.SetActive(false);
  return panel;
}

// One of night 1's teaching tips: its words.
GameObject& TipPanel(NightParts& parts, GameObject& holder, std::size_t index, NightTips& tips) {
  GameObject& panel =
      TipFrame(parts, holder, std::string("Tip") + std::to_string(index), present::EnemyKind::None, tips);
  UiKit::Label(panel, "TipText", kTipTerms[index], {{0, 0}, {0, 0}, {14, 8}, {308, 124}}, 22,
               engine::UiRect::Align::Left);
  return panel;
}

// An enemy's tip, in the teaching tips' place: its picture as the player will meet it, its name, and in a few words who it is and
// what drives it off (the term "Tip/Enemy/<key>"); the how-to page has the rest.
GameObject& EnemyTipPanel(NightParts& parts, GameObject& holder, const FactPages::Entry& entry,
                          NightTips& tips) {
  GameObject& panel = TipFrame(parts, holder, std::string("Tip") + entry.key, entry.kind, tips);
  UiKit::Panel(panel, "TipPicture", {{0, 0}, {0, 0}, {14, 12}, {84, 104}},
               FactPages::AsSeen(entry), engine::Color::White(), 1);
  UiKit::Label(panel, "TipName", std::string("Extras/") + entry.key + "/Name",
               {{0, 0}, {0, 0}, {110, 8}, {212, 36}}, 22, engine::UiRect::Align::Left)
      .color = UiKit::kAccentTextColor;
  UiKit::Label(panel, "TipText", std::string("Tip/Enemy/") + entry.key, {{0, 0}, {0, 0}, {110, 44}, {212, 92}},
               18, engine::UiRect::Align::Left);
  return panel;
}

}  // namespace

std::string NightHelpBuilder::EnemyTipPreference(const char* key) {
  return std::string("Tip ") + key;
}

void NightHelpBuilder::Build(NightParts& parts) {
  GameObject& holder = UiKit::Group(*parts.canvas, "Tips");
  auto& tips = holder.AddComponent<NightTips>();
  if (parts.config.number == 1) Teaching(parts, holder, tips);
  EnemyTips(parts, holder, tips);
  // No tip over a kill screen or the win: one that was up comes back after a continue, unread.
  std::vector<GameObject*> ends = parts.killer->PanelKill;
  ends.push_back(parts.killer->PanelWin);
  for (GameObject* end : ends) {
    auto* events = end ? end->GetComponent<ActivationEvents>() : nullptr;
    if (!events) continue;
    events->onEnable.AddListener(tips, [&tips] { tips.Hold(true); });
    events->onDisable.AddListener(tips, [&tips] { tips.Hold(false); });
  }
  HowTo(parts);
}

void NightHelpBuilder::EnemyTips(NightParts& parts, GameObject& holder, NightTips& tips) {
  const std::vector<FactPages::Entry> brought = FactPages::Of(parts.config);
  const std::vector<present::FigureMark*> figures = parts.scene.FindComponents<present::FigureMark>();
  for (const FactPages::Entry& entry : brought) {
    const std::size_t index = tips.tips.size();
    tips.tips.push_back({EnemyTipPreference(entry.key), &EnemyTipPanel(parts, holder, entry, tips), true});
    const auto show = [&tips, index] { tips.Show(index); };
    // The random event's tip comes once its announcement has gone (the panel stands where the tip
    // would); everyone else's as any of its figures appears, on a camera or in the office, whether or
    // not the player is looking there.
    if (entry.kind == present::EnemyKind::Entity) {
      if (GameObject* god = parts.eventPanel)
        god->GetComponent<ActivationEvents>()->onDisable.AddListener(tips, show);
      continue;
    }
    for (present::FigureMark* figure : figures) {
      if (figure->kind != entry.kind) continue;
      parts.MakeMarker(figure->gameObject(), "TipAppears", true).onEnable.AddListener(tips, show);
    }
  }
}

void NightHelpBuilder::Teaching(NightParts& parts, GameObject& holder, NightTips& tips) {
  for (std::size_t i = 0; i < kTipPreferences.size(); ++i)
    tips.tips.push_back({kTipPreferences[i], &TipPanel(parts, holder, i, tips)});

  // The monitor as the night starts; the cameras the first time the player faces them.
  auto& start = parts.scene.CreateObject("TipsAtStart").AddComponent<ActionsForStart>();
  start.OnStart.AddListener(tips, [&tips] { tips.Show(kMonitor); });
  if (engine::Button* toMonitor = parts.toMonitorButton)
    toMonitor->onClick.AddListener(tips, [&tips] { tips.Show(kCameras); });

  // The one who comes in the dark: heard from the monitor, a sound behind the player; seen from the
  // armchair with the lamp off, the lamp's tip. Markers under his figure (and under its marker of the
  // dark) are in play exactly then.
  GameObject* figure = parts.darkVisitor;
  GameObject* dark = figure ? figure->FindChild("InDark") : nullptr;
  if (!figure || !dark) return;
  ActivationEvents& heard = parts.MakeMarker(*figure, "TipHeard", false);
  heard.onEnable.AddListener(tips, [&tips] { tips.Show(kSound); });
  parts.atMonitor.shownWhenOn.push_back(&heard.gameObject());
  ActivationEvents& seen = parts.MakeMarker(*dark, "TipSeen", true);
  seen.onEnable.AddListener(tips, [&tips] { tips.Show(kLamp); });
  parts.atMonitor.shownWhenOff.push_back(&seen.gameObject());
}

void NightHelpBuilder::HowTo(NightParts& parts) {
  GameObject* pause = parts.pausePanel;
  engine::Button* open = parts.howToButton;
  if (!pause || !open) return;
  SceneControls& controls = *parts.controls;
  GameObject& page = UiKit::Panel(*parts.canvas, "HowToPanel", {}, "", kHowToColor, NightParts::kHowToLayer);
  page.AddComponent<present::ScreenMark>(present::Screen::HowTo);
  UiKit::Label(page, "HowToTitle", "HowTo/Title", {{0, 0}, {0, 0}, {100, 30}, {900, 70}}, 44,
               engine::UiRect::Align::Left);
  FactPages::Build(page, FactPages::Of(parts.config), true, present::Screen::HowTo, controls,
                   NightParts::kHowToLayer);
  // The page stands in for the pause screen while it is open; the game stays frozen.
  open->onClick.AddListener(page, [&page, pause] {
    pause->SetActive(false);
    page.SetActive(true);
  });
  controls.AddOverlayButton("how to", *open);
  engine::Button& back = UiKit::MakeButton(page, "HowToBackButton", "HowTo/Back",
                                           {{1, 1}, {1, 1}, {-40, -20}, {220, 96}}, NightParts::kHowToLayer);
  back.onClick.AddListener(page, [&page, pause] {
    page.SetActive(false);
    pause->SetActive(true);
  });
  controls.AddOverlayButton("close", back);
  controls.AddOverlay(page);
  page.SetActive(false);
}
