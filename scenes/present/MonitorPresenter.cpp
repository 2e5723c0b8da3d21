// The monitor's state in the order the screen decides it, from the marks found when the scene was bound.
#include "scenes/present/MonitorPresenter.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "game/night/GeneratorTrigger.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/MonitorMark.h"

namespace present {
namespace {

// A handle that yields no object counts as not hidden, so the checks in Present fall through to
// the next one. A hidden parent hides the object too.
bool Hidden(const engine::Handle<engine::GameObject>& handle) {
  const engine::GameObject* object = handle.Get();
  return object && !object->activeInHierarchy();
}

}  // namespace

// Keeps raw pointers into the scene, so it must run again before the next frame once objects come
// or go. Everything found earlier is dropped first; of several monitors or generators the first
// one walked is kept.
void MonitorPresenter::Bind(engine::Scene& scene) {
  object_ = nullptr;
  monitor_ = nullptr;
  generator_ = nullptr;
  feeds_.clear();
  figures_.clear();
  cameras_ = 0;
  engine::Localization& terms = scene.world().localization();
  scene.ForEachObject([&](engine::GameObject& object) {
    if (auto* monitor = object.GetComponent<MonitorMark>(); monitor && !monitor_) {
      monitor_ = monitor;
      object_ = &object;
    }
    if (auto* feed = object.GetComponent<FeedMark>()) {
      feeds_.push_back({&object, feed, object.GetComponent<engine::Image>(),
                        terms.Format("Camera/Label", {{"Index", std::to_string(feed->place)}})});
      // Place 0 is the idle picture: it is kept as a feed but not counted as a camera.
      if (feed->place > 0) ++cameras_;
    }
    for (const FigureMark* figure : object.GetComponents<FigureMark>())
      if (figure->place > 0) figures_.push_back(figure);
    if (auto* generator = object.GetComponent<GeneratorTrigger>(); generator && !generator_)
      generator_ = generator;
  });
  // Arrivals are kept by index into figures_, so this waits until the walk has settled the list's
  // size.
  arrivals_.Reset(figures_.size());
  seen_.clear();
  words_ = {terms.Text("Monitor/CameraSystem"), terms.Text("Monitor/NoSignal"),
            terms.Text("Monitor/CamerasDown"), terms.Text("Monitor/Choose"),
            terms.Text("Monitor/GeneratorOff")};
}

// With several feeds active at once, the one walked first in Bind wins.
const MonitorPresenter::FeedEntry* MonitorPresenter::ShownFeed() const {
  for (const FeedEntry& feed : feeds_)
    if (feed.object->activeInHierarchy() && feed.mark->enabled()) return &feed;
  return nullptr;
}

void MonitorPresenter::Present(Frame& frame) {
  // Comes before the early returns, so arrivals are noted even while the monitor is hidden or
  // shows static.
  NoteArrivals(frame);
  if (!monitor_ || !object_->activeInHierarchy()) return;
  Monitor& m = frame.monitor;
  m.cameras = cameras_;
  // A scene without a generator counts as powered.
  m.powered = !generator_ || generator_->active;
  if (Hidden(monitor_->picture)) {
    m.state = MonitorState::Lag;
    return;
  }
  if (Hidden(monitor_->cameras)) {
    m.state = MonitorState::CamerasDown;
    m.heading = frame.AddText(words_.camerasDown);
    return;
  }
  // No feed shows: the picture drops out.
  const FeedEntry* feed = ShownFeed();
  if (!feed) {
    m.state = MonitorState::Lag;
    return;
  }
  PresentFeed(frame, *feed);
}

void MonitorPresenter::PresentFeed(Frame& frame, const FeedEntry& feed) const {
  Monitor& m = frame.monitor;
  m.feed = feed.mark->place;
  // Set before the signal check, so a camera that has lost its signal still carries its label.
  if (m.feed > 0) m.label = frame.AddText(feed.label);
  // Lost signal is a disabled Image on a feed that is still active; a feed with no Image at all
  // never loses it.
  if (feed.picture && !feed.picture->enabled()) {
    m.state = MonitorState::NoSignal;
    m.heading = frame.AddText(words_.noSignal);
    // The idle picture goes dark only with the generator: say why, rather than name a camera.
    if (m.feed == 0) m.hint = frame.AddText(words_.generatorOff);
    return;
  }
  m.state = m.feed > 0 ? MonitorState::Feed : MonitorState::Idle;
  if (m.feed == 0) {
    m.heading = frame.AddText(words_.cameraSystem);
    m.hint = frame.AddText(words_.choose);
    return;
  }
  PresentFigures(frame, m.feed);
}

void MonitorPresenter::NoteArrivals(const Frame& frame) {
  // Fills the slots PresentFigures reads, so it must run earlier in the same frame.
  seen_.resize(figures_.size());
  for (std::size_t i = 0; i < figures_.size(); ++i) seen_[i] = arrivals_.Note(i, *figures_[i], frame.animationSeconds);
}

void MonitorPresenter::PresentFigures(Frame& frame, int place) const {
  for (std::size_t i = 0; i < figures_.size(); ++i)
    if (figures_[i]->place == place && seen_[i]) frame.figures.push_back(*seen_[i]);
}

void MonitorPresenter::PresentPlace(Frame& frame, int place) {
  NoteArrivals(frame);
  const auto feed =
      std::find_if(feeds_.begin(), feeds_.end(), [&](const FeedEntry& f) { return f.mark->place == place; });
  // With no monitor or no feed for this place, the screen shows what it would without a lunge.
  if (!monitor_ || feed == feeds_.end()) {
    Present(frame);
    return;
  }
  Monitor& m = frame.monitor;
  m.cameras = cameras_;
  m.powered = !generator_ || generator_->active;
  PresentFeed(frame, *feed);
  // PresentFeed has already added the figures in this state; going on would add them twice. With
  // the signal lost it returned before them, so the lines below turn the state back to a feed,
  // drop the message and add the figures.
  if (m.state == MonitorState::Feed) return;
  m.state = MonitorState::Feed;
  m.heading = m.hint = {};
  PresentFigures(frame, place);
}

}  // namespace present
