// Assembles the extras gallery: one page per enemy, turned with next and previous, and the way back.
#include "scenes/ExtrasScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/PlayNight.h"
#include "game/save/JSONController.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/GalleryPages.h"
#include "scenes/GameBoot.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneControls.h"
#include "scenes/TransitionBuilder.h"
#include "scenes/UiKit.h"
#include "scenes/present/ScreenMark.h"

namespace {

using engine::GameObject;
using present::EnemyKind;

constexpr int kTransitionLayer = 100;

engine::Text& Term(GameObject& parent, const std::string& name, const std::string& term,
                   const UiKit::Rect& rect, int size,
                   engine::UiRect::Align align = engine::UiRect::Align::Left) {
  engine::Text& text = UiKit::Label(parent, name, "", rect, size, align);
  text.gameObject().AddComponent<engine::LocalizedText>(term);
  return text;
}

}  // namespace

const std::vector<ExtrasScene::Entry>& ExtrasScene::Entries() {
  static const std::vector<Entry> entries{
      {"Varnok", EnemyKind::Varnok},
      {"ThinBrutan", EnemyKind::ThinBrutan},
      {"Dominik", EnemyKind::Dominik},
      {"FatBrutan", EnemyKind::FatBrutan},
      {"PictureBrutan", EnemyKind::PictureBrutan},
      {"John", EnemyKind::John},
      {"ScaryBrutan", EnemyKind::ScaryBrutan},
      {"ImportantBrutan", EnemyKind::ImportantBrutan},
      {"Quorrin", EnemyKind::Quorrin},
      {"GodBrutan", EnemyKind::Entity},
  };
  return entries;
}

void ExtrasScene::Register(engine::SceneManager& scenes) {
  scenes.Register(kName, [](engine::Scene& scene) { Build(scene); });
}

GameObject& ExtrasScene::Page(GameObject& parent, const Entry& entry) {
  const std::string key = std::string("Extras/") + entry.key;
  GameObject& page = UiKit::Group(parent, std::string("Page") + entry.key, false);
  page.AddComponent<present::ScreenMark>(present::Screen::Extras, entry.kind);
  UiKit::Panel(page, "Picture", {{0, 0}, {0, 0}, {60, 140}, {320, 420}},
               "Portrait/" + std::string(present::NameOf(entry.kind)), engine::Color::White(), 1);
  Term(page, "Name", key + "/Name", {{0, 0}, {0, 0}, {420, 140}, {800, 56}}, 44);
  Term(page, "Nights", key + "/Nights", {{0, 0}, {0, 0}, {420, 196}, {800, 36}}, 24).color =
      UiKit::kDimTextColor;
  const struct {
    const char* heading;
    const char* field;
    float y;
  } rows[] = {{"Extras/ShowsHeading", "/Shows", 250},
              {"Extras/DoesHeading", "/Does", 350},
              {"Extras/CounterHeading", "/Counter", 450}};
  for (const auto& row : rows) {
    const std::string name = std::string(row.field).substr(1);
    Term(page, name + "Heading", row.heading, {{0, 0}, {0, 0}, {420, row.y}, {800, 30}}, 22).color = {
        0.85f, 0.3f, 0.2f, 1};
    Term(page, name, key + row.field, {{0, 0}, {0, 0}, {420, row.y + 30}, {800, 64}}, 24);
  }
  return page;
}

void ExtrasScene::Build(engine::Scene& scene) {
  scene.CreateObject("SaveController").AddComponent<Core::JSONController>();
  scene.CreateObject("TimeSystemManager").AddComponent<TimeSystemManager>();
  auto& controls = scene.CreateObject("PlayerControls").AddComponent<SceneControls>();
  // Back to the menu the way a night returns to it: a save, the load, the reset.
  auto& back = scene.CreateObject("MenuLaunch").AddComponent<PlayNight>();
  back.BaseScene = true;

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UiRect>().blocksTaps = false;
  UiKit::Panel(canvas, "Background", {}, "Gradient", {0.06f, 0.05f, 0.07f, 1}, 0)
      .GetComponent<engine::UiRect>()
      ->blocksTaps = false;
  Term(canvas, "Title", "Extras/Title", {{0, 0}, {0, 0}, {60, 40}, {900, 70}}, 48);

  auto& gallery = scene.CreateObject("Gallery").AddComponent<GalleryPages>();
  GameObject& pages = UiKit::Group(canvas, "Pages");
  for (const Entry& entry : Entries()) gallery.pages.push_back(&Page(pages, entry));
  gallery.pageNumber =
      &UiKit::Label(canvas, "PageNumber", "", {{0.5f, 1}, {0.5f, 1}, {0, -40}, {200, 60}}, 28);

  engine::Button& previous =
      UiKit::MakeButton(canvas, "PreviousButton", "<", {{0.5f, 1}, {1, 1}, {-120, -40}, {120, 60}}, 1);
  previous.onClick.AddListener(&gallery, &GalleryPages::Previous);
  controls.AddButton("previous", previous);
  engine::Button& next =
      UiKit::MakeButton(canvas, "NextButton", ">", {{0.5f, 1}, {0, 1}, {120, -40}, {120, 60}}, 1);
  next.onClick.AddListener(&gallery, &GalleryPages::Next);
  controls.AddButton("next", next);
  engine::Button& menu =
      UiKit::MakeButton(canvas, "MenuButton", "Menu", {{1, 1}, {1, 1}, {-40, -40}, {200, 60}}, 1);
  menu.onClick.AddListener(&back, &PlayNight::OnPlayNight);
  controls.AddButton("menu", menu);

  TransitionBuilder::Build(canvas, kTransitionLayer);
  SaveNoticeBuilder::Build(canvas);
  GameBoot::AddProcessStart(scene);
}
