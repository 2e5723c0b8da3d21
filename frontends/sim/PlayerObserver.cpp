// Gathers the player's view from the scene's visual models, screens and sounds.
#include "frontends/sim/PlayerObserver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Visuals.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "scenes/SceneControls.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/MonitorMark.h"
#include "scenes/present/Placed.h"
#include "scenes/present/ScreenMark.h"

namespace {

bool Seen(const present::FigureMark& figure) {
  return figure.isActiveAndEnabled() &&
         present::FigureMark::InSight(present::PlacementOf(figure.transform()));
}

// Refills one of the handle lists with the scene's components of that type; clearing first drops
// the handles of the scene indexed before.
template <class T>
void Collect(engine::Scene& scene, std::vector<engine::Handle<T>>& into) {
  into.clear();
  for (T* c : scene.FindComponents<T>()) into.emplace_back(c);
}

}  // namespace

void PlayerObserver::Index(engine::Scene& scene) {
  indexedScene_ = &scene;
  // This handle tells Look whether the index still holds. In a scene without SceneControls it
  // stays empty, so each Look indexes again.
  indexed_ = scene.FindComponent<SceneControls>();
  Collect(scene, figures_);
  Collect(scene, feeds_);
  Collect(scene, screens_);
  Collect(scene, sounds_);
  monitor_ = scene.FindComponent<present::MonitorMark>();
  NightTime* clock = scene.FindComponent<NightTime>();
  // In a scene without a night clock the handle is empty, and Look leaves the view's clock text as
  // it was made.
  clock_ = clock ? clock->TimeText : nullptr;
  lampLight_ = scene.Find("LampLight");
  generator_ = scene.FindComponent<GeneratorTrigger>();
  engine::GameObject* text = scene.Find("EventText");
  eventText_ = text ? text->GetComponent<engine::Text>() : nullptr;
}

PlayerView PlayerObserver::Look() {
  PlayerView view;
  engine::Scene* scene = world_.scenes().Active();
  if (!scene) return view;
  // The address alone is not enough: a new scene may be built where a freed one lay, so the handle
  // to its controls is checked too.
  if (scene != indexedScene_ || !indexed_) Index(*scene);
  view.scene = scene->name();
  if (engine::Text* clock = clock_.Get()) view.clock = clock->text;
  view.atMonitor = MonitorTurn::MonitorActive();
  view.lampLit = lampLight_ && lampLight_->activeInHierarchy();
  view.generatorRunning = generator_ && generator_->active;
  // Must come after atMonitor is set, because it reads that to decide whether the picture is
  // described.
  LookAtMonitor(view);
  if (!view.atMonitor) {
    for (const auto& handle : figures_) {
      const present::FigureMark* figure = handle.Get();
      // Place 0 is the office; figures elsewhere are reported only through the monitor's picture.
      if (figure && figure->place == 0 && Seen(*figure))
        view.officeFigures.emplace_back(present::NameOf(figure->kind));
    }
  }
  for (const auto& handle : screens_) {
    const present::ScreenMark* mark = handle.Get();
    if (mark && mark->gameObject().activeInHierarchy()) view.screens.push_back(mark->Name());
  }
  // ScreenUp needs the list of screens filled just above, so the event text is read only after it
  // and only while its panel is up.
  if (view.ScreenUp("GodPanel")) {
    if (engine::Text* text = eventText_.Get()) view.eventText = text->text;
  }
  for (const auto& handle : sounds_) {
    const engine::AudioSource* source = handle.Get();
    // A source that is playing at volume 0 can't be heard, so it is left out.
    if (source && source->isPlaying() && source->clip && source->volume > 0)
      view.sounds.push_back(source->clip->name);
  }
  return view;
}

void PlayerObserver::LookAtMonitor(PlayerView& view) const {
  const present::MonitorMark* monitor = monitor_.Get();
  if (!monitor) return;
  const present::FeedMark* shown = nullptr;
  for (const auto& handle : feeds_) {
    const present::FeedMark* feed = handle.Get();
    if (feed && feed->gameObject().activeInHierarchy()) {
      // The first active feed in the index's order is taken as the one shown.
      shown = feed;
      break;
    }
  }
  // The feed is reported even while the player faces away from the monitor; picture and
  // feedFigures are filled only when facing it.
  view.feed = shown ? shown->place : 0;
  if (!view.atMonitor) return;
  const engine::GameObject* picture = monitor->picture.Get();
  const engine::GameObject* cameras = monitor->cameras.Get();
  // The first case that fits wins: with both the picture and the cameras switched off, the view
  // says Static, not CamerasDown. A monitor without a picture or cameras object skips that check.
  if (!shown || (picture && !picture->activeInHierarchy())) {
    view.picture = PlayerView::Picture::Static;
  } else if (cameras && !cameras->activeInHierarchy()) {
    view.picture = PlayerView::Picture::CamerasDown;
  } else if (const auto* image = shown->gameObject().GetComponent<engine::Image>();
             image && !image->enabled()) {
    view.picture = PlayerView::Picture::NoSignal;
  } else {
    view.picture = PlayerView::Picture::Feed;
    for (const auto& handle : figures_) {
      const present::FigureMark* figure = handle.Get();
      // Feed 0 would match the office's figures, so it is ruled out here.
      if (figure && figure->place == view.feed && view.feed != 0 && Seen(*figure))
        view.feedFigures.emplace_back(present::NameOf(figure->kind));
    }
  }
}
