// The tween state machine: moving the cursor, scheduling milestones, writing values, running callbacks.
#include "engine/tween/TweenState.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Callbacks run from a copy (made only when there is one to run): one may replace itself (or kill its
// tween) while it runs.
void RunCopy(const std::function<void()>& callback) {
  if (!callback) return;
  const std::function<void()> copy = callback;
  copy();
}

}  // namespace

TweenState::TweenState(Tweens& library, std::uint64_t id, Duration length,
                       std::unique_ptr<TweenDriver> driver)
    : library_(library), id_(id), length_(std::max(length, Duration{0})), driver_(std::move(driver)) {}

TweenState::~TweenState() = default;

Duration TweenState::Cursor() const {
  if (!playing_) return cursor_;
  const Duration moved = library_.TweenTimeNow() - anchorTime_;
  if (backwards_) return std::max(cursor_ - moved, Duration{0});
  return std::min(cursor_ + moved, length_);
}

Duration TweenState::Elapsed() const {
  return std::max(Cursor(), Duration{0});
}

void TweenState::Freeze() {
  cursor_ = Cursor();
  anchorTime_ = library_.TweenTimeNow();
}

void TweenState::CancelEvent() {
  if (eventId_ != 0) library_.world().Cancel(eventId_);
  eventId_ = 0;
}

const Object* TweenState::EventOwner() const {
  if (const Object* owner = driver_->Owner()) return owner;
  return link_ ? link_->object : nullptr;
}

void TweenState::PaceChanged() {
  Reschedule(true);
}

void TweenState::Reschedule(bool keepTurn) {
  if (!keepTurn) turn_.reset();
  CancelEvent();
  if (killed_ || !playing_) return;
  Freeze();
  Duration milestone;
  if (backwards_) {
    milestone = Duration{0};
  } else {
    milestone = cursor_ < Duration{0} ? Duration{0} : length_;
  }
  const Duration remaining = backwards_ ? cursor_ - milestone : milestone - cursor_;
  milestoneTime_ = anchorTime_ + remaining;
  const auto due = library_.GameTimeAt(milestoneTime_);
  if (!due) return;  // the library's clock stands still; the turn waits for it
  std::weak_ptr<TweenState> weak = weak_from_this();
  auto reached = [weak] {
    if (auto self = weak.lock()) self->OnMilestone();
  };
  World& world = library_.world();
  eventId_ = turn_ ? world.AtGameTimeInTurn(*due, std::move(reached), EventOwner(), *turn_)
                   : world.AtGameTime(*due, std::move(reached), EventOwner());
  turn_ = world.TurnOf(eventId_);
}

void TweenState::OnMilestone() {
  eventId_ = 0;
  turn_.reset();
  if (!CheckTarget() || !playing_) return;
  // The event is the authority on when the milestone is reached; the clock may be a rounding step past.
  anchorTime_ = milestoneTime_;
  if (backwards_) {
    cursor_ = Duration{0};
    ReachStart();
  } else if (cursor_ < Duration{0}) {
    cursor_ = Duration{0};
    EnsureStarted();
    ApplyCursor(cursor_);
    Reschedule();
  } else {
    ReachEnd();
  }
}

void TweenState::EnsureStarted() {
  if (started_) return;
  started_ = true;
  driver_->Capture();
}

void TweenState::ApplyCursor(Duration cursor) {
  if (cursor < Duration{0}) return;
  moved_ = true;
  float progress = 1.0f;
  if (length_ > Duration{0}) {
    progress = static_cast<float>(static_cast<double>(cursor.count()) / static_cast<double>(length_.count()));
  }
  const float eased = progress >= 1.0f ? 1.0f : (progress <= 0.0f ? 0.0f : Evaluate(ease_, progress));
  driver_->Apply(eased);
}

void TweenState::ReachEnd() {
  auto self = shared_from_this();
  cursor_ = length_;
  SetPlaying(false);
  complete_ = true;
  CancelEvent();
  EnsureStarted();
  ApplyCursor(length_);
  RunCopy(onUpdate_);
  if (killed_) return;
  RunCopy(onComplete_);
  // A completion callback may have restarted or reversed the tween; only a tween still at its end goes.
  if (!killed_ && complete_ && autoKill_) Kill();
}

void TweenState::ReachStart() {
  auto self = shared_from_this();
  cursor_ = Duration{0};
  SetPlaying(false);
  CancelEvent();
  ApplyCursor(cursor_);
  RunCopy(onUpdate_);
  if (killed_) return;
  RunCopy(onRewind_);
}

void TweenState::Begin() {
  EnsureStarted();
  anchorTime_ = library_.TweenTimeNow();
  Reschedule();
}

void TweenState::Pause() {
  if (killed_ || !playing_) return;
  Freeze();
  SetPlaying(false);
  CancelEvent();
}

void TweenState::Play() {
  if (killed_ || complete_ || playing_) return;
  Freeze();
  if (backwards_ && cursor_ <= Duration{0}) return;  // already back at the start
  SetPlaying(true);
  Reschedule();
}

void TweenState::PlayForward() {
  if (killed_ || complete_) return;
  Freeze();
  backwards_ = false;
  SetPlaying(true);
  Reschedule();
}

void TweenState::PlayBackwards() {
  if (killed_) return;
  Freeze();
  backwards_ = true;
  if (cursor_ <= Duration{0}) {  // nothing to go back over (at the start, or still in the delay)
    SetPlaying(false);
    CancelEvent();
    return;
  }
  complete_ = false;
  SetPlaying(true);
  Reschedule();
}

void TweenState::Restart(bool includeDelay) {
  if (killed_) return;
  CancelEvent();
  complete_ = false;
  backwards_ = false;
  SetPlaying(true);
  cursor_ = includeDelay ? -delay_ : Duration{0};
  anchorTime_ = library_.TweenTimeNow();
  if (cursor_ >= Duration{0}) EnsureStarted();
  if (started_) ApplyCursor(Duration{0});
  Reschedule();
}

void TweenState::Rewind() {
  if (killed_) return;
  auto self = shared_from_this();
  CancelEvent();
  complete_ = false;
  backwards_ = false;
  SetPlaying(false);
  cursor_ = -delay_;
  anchorTime_ = library_.TweenTimeNow();
  if (started_) ApplyCursor(Duration{0});
  RunCopy(onRewind_);
}

void TweenState::Complete() {
  if (killed_ || complete_) return;
  Freeze();
  ReachEnd();
}

void TweenState::Kill() {
  if (killed_) return;
  auto self = shared_from_this();
  killed_ = true;
  SetPlaying(false);
  CancelEvent();
  library_.Remove(id_);
}

void TweenState::SetDelay(Duration delay) {
  if (killed_) return;
  delay_ = std::max(delay, Duration{0});
  Freeze();
  // A delay set before the tween has moved holds it at its start: the start value is read when the
  // delay is over, as if the tween had been made then.
  if (!moved_ && !complete_ && cursor_ <= Duration{0}) {
    cursor_ = -delay_;
    if (delay_ > Duration{0}) started_ = false;
    Reschedule();
  }
}

void TweenState::SetLink(const Object& owner) {
  if (killed_) return;
  link_ = owner.Life();
  Reschedule();
}

void TweenState::SetOnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  library_.PlayChanged();
}

void TweenState::SetPlaying(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  library_.PlayChanged();
}

void TweenState::Advance() {
  // A tween that writes nothing and calls nothing has only its milestones to keep (an event does).
  if (!onUpdate_ && !driver_->Writes()) {
    if (!moved_ && started_ && Cursor() >= Duration{0}) moved_ = true;
    return;
  }
  const Duration cursor = Cursor();
  // Before the delay is over (its event starts the tween) nothing is written.
  if (cursor < Duration{0} || !started_) return;
  ApplyCursor(cursor);
  RunCopy(onUpdate_);
}

}  // namespace engine
