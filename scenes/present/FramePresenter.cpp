// One frame: the clocks, then each presenter's records, then the captions and the rumble they lead to.
#include "scenes/present/FramePresenter.h"

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "game/night/MonitorTurn.h"
#include "scenes/present/PlayerOptions.h"

namespace present {
namespace {

// A kill shakes the device longer and harder than a scream.
constexpr Rumble kKillRumble{1.0f, 0.7f};
constexpr Rumble kScreamRumble{0.7f, 0.4f};
// Where captions go on a screen that has no strip of its own: the top middle, where no screen of the
// game keeps a control.
constexpr Rect kCaptionStrip{360, 76, 560, 96};

}  // namespace

FramePresenter::FramePresenter(engine::World& world)
    : world_(world), sounds_(world), captions_(world.localization()) {}

void FramePresenter::Bind(engine::Scene* scene, Detail detail) {
  scene_ = scene;
  revision_ = scene ? scene->Revision() : 0;
  widgetsBound_ = false;
  if (!scene) {
    sounds_.Unbind();
    return;
  }
  office_.Bind(*scene);
  monitor_.Bind(*scene);
  // A glance reads no widget: binding them, the costliest walk of a scene, waits for a whole frame.
  if (detail == Detail::Whole) {
    widgets_.Bind(*scene);
    widgetsBound_ = true;
  }
  screens_.Bind(*scene);
  effects_.Bind(*scene);
  scare_.Bind(*scene);
  sounds_.Bind(*scene);
}

void FramePresenter::Feedback(Frame& frame) {
  const PlayerOptions& options = world_.Local<PlayerOptions>();
  // Under the kill and win screens only their own sounds are captioned; the pause screen has none.
  if (frame.WorldHushed() && !hushed_) captions_.Clear();
  hushed_ = frame.WorldHushed();
  if (options.captions && !frame.Shows(Screen::Pause)) {
    captions_.Present(frame, frame.realSeconds, CaptionStrip());
  } else {
    captions_.Clear();
  }
  if (!options.vibration) return;
  if (screens_.KillCameUp()) {
    frame.rumble = kKillRumble;
    return;
  }
  for (const Cue& cue : frame.cues)
    if (cue.event == CueEvent::Start && cue.kind == CueKind::Scream) frame.rumble = kScreamRumble;
}

Rect FramePresenter::CaptionStrip() const {
  return widgets_.CaptionStripBox().value_or(kCaptionStrip);
}

void FramePresenter::Present(Frame& frame, Detail detail) {
  const bool whole = detail == Detail::Whole;
  frame.Clear();
  frame.number = ++frames_;
  frame.realSeconds = engine::ToSeconds(world_.RealTime());
  frame.animationSeconds = engine::ToSeconds(world_.GameTime());
  frame.quality = world_.platform().QualityLevel();
  engine::Scene* scene = world_.scenes().Active();
  if (scene != scene_ || (scene && scene->Revision() != revision_)) Bind(scene, detail);
  if (scene && whole && !widgetsBound_) {
    widgets_.Bind(*scene);
    widgetsBound_ = true;
  }
  if (scene) {
    const bool reduceFlashing = world_.Local<PlayerOptions>().reduceFlashing;
    screens_.Present(frame);
    const JumpScarePresenter::Lunge* lunge = scare_.Follow(frame);
    // Facing the monitor, the screen fills the view: the office and its figures are out of sight, unless
    // a killer in the office turns the view to it.
    office_.Present(frame, !MonitorTurn::MonitorActive() || (lunge && lunge->place == 0),
                    whole ? OfficePresenter::Parts::All : OfficePresenter::Parts::Sight);
    if (lunge && lunge->place > 0) {
      monitor_.PresentPlace(frame, lunge->place);
    } else {
      monitor_.Present(frame);
    }
    // The kill screen and every control wait for the lunge to end.
    if (!lunge && whole) widgets_.Present(frame, input_);
    effects_.Present(frame, reduceFlashing);
    if (lunge) JumpScarePresenter::Present(frame, *lunge, reduceFlashing);
  }
  sounds_.Present(frame);
  if (whole) Feedback(frame);
}

}  // namespace present
