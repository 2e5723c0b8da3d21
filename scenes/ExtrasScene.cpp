// Assembles the extras gallery: one page per enemy with its portrait, turned with next and previous, and
// the way back.
#include "scenes/ExtrasScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/menu/PlayNight.h"
#include "game/save/JSONController.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/FactPages.h"
#include "scenes/GameBoot.h"
#include "scenes/LanguageChoice.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneControls.h"
#include "scenes/TransitionBuilder.h"
#include "scenes/UiKit.h"

namespace {

using engine::GameObject;

// Registers a builder under the scene's name; the builder puts the whole gallery together in code.
// The components for the save, language, time and controls come first, then the canvas with the
// pages and the menu button, then the transition and the save notice on that same canvas. The
// order matters in two places: the controls must exist before the page and menu buttons are added
// to them, and the PlayNight component before the menu button is bound to it.
constexpr int kTransitionLayer = 100;

}  // namespace

void ExtrasScene::Register(engine::SceneManager& scenes) {
  scenes.Register(kName, [](engine::Scene& scene) { Build(scene); });
}

void ExtrasScene::Build(engine::Scene& scene) {
  scene.CreateObject("SaveController").AddComponent<Core::JSONController>();
  scene.CreateObject("Language").AddComponent<LanguageChoice>();
  scene.CreateObject("TimeSystemManager").AddComponent<TimeSystemManager>();
  auto& controls = scene.CreateObject("PlayerControls").AddComponent<SceneControls>();
  // Back to the menu the way a night returns to it: a save, the load, the reset.
  auto& back = scene.CreateObject("MenuLaunch").AddComponent<PlayNight>();
  back.BaseScene = true;

  GameObject& canvas = scene.CreateObject("Canvas");
  // The root rect covers no tap itself, since the buttons that need them are further down in its
  // tree.
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  UiKit::Backdrop(canvas, "Background", {}, "Gradient", {0.06f, 0.05f, 0.07f, 1}, 0);
  UiKit::Label(canvas, "Title", "Extras/Title", {{0, 0}, {0, 0}, {60, 30}, {900, 70}}, 48,
               engine::UiRect::Align::Left);
  UiKit::CaptionStrip(canvas, {{1, 0}, {1, 0}, {-40, 30}, {280, 96}}, 0);

  GameObject& gallery = UiKit::Group(canvas, "Gallery");
  // Asks for portraits, so the text takes the narrower column beside them, and puts the turning
  // buttons on layer 1, over the backdrop's 0.
  FactPages::Build(gallery, FactPages::Entries(), true, present::Screen::Extras, controls, 1);
  engine::Button& menu =
      UiKit::MakeButton(canvas, "MenuButton", "Night/Menu", {{1, 1}, {1, 1}, {-40, -20}, {200, 96}}, 1);
  menu.onClick.AddListener(&back, &PlayNight::OnPlayNight);
  controls.AddButton("menu", menu);

  // Layer 100 leaves the transition well above the 0 and 1 used by everything placed here.
  TransitionBuilder::Build(canvas, kTransitionLayer);
  SaveNoticeBuilder::Build(canvas);
  GameBoot::AddProcessStart(scene);
}
