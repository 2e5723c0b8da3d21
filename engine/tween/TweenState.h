// The state machine of one tween: position, direction, delay, its due event and the value it drives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class Object;
struct ObjectLife;
class Tweens;

// Positions are kept on the tween library's own clock (game time times its time scale). The cursor
// runs from -delay (a delay still to wait) through 0 (the start) to the length (the end); backwards
// plays go down to 0. A running tween has one scheduled event, at its next milestone: the end of the
// delay, the end, or (backwards) the start. So completion and rewind happen at their exact times
// whatever the frame rate, and their callbacks may start other tweens that are just as exact; between
// milestones the value is written once per frame.
class TweenState : public std::enable_shared_from_this<TweenState> {
 public:
  TweenState(Tweens& library, std::uint64_t id, Duration length, std::unique_ptr<TweenDriver> driver);
  ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  std::uint64_t id() const { return id_; }
  bool IsAlive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }
  bool IsComplete() const { return !killed_ && complete_; }
  bool IsBackwards() const { return backwards_; }
  Duration Length() const { return length_; }
  // Time into the tween, without the delay.
  Duration Elapsed() const;

  // Reads the start value and schedules the first milestone; the library calls it once, at creation.
  void Begin();
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay);
  void Rewind();
  void Complete();
  void Kill();

  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  void SetOnRewind(std::function<void()> callback) { onRewind_ = std::move(callback); }
  void SetOnUpdate(std::function<void()> callback);
  void SetDelay(Duration delay);
  void SetEase(Ease curve) { ease_ = curve; }
  void SetLink(const Object& owner);

  // False (and the tween killed, silently) once its target or link is gone.
  bool CheckTarget() {
    if (killed_) return false;
    if (driver_->TargetAlive() && (!link_ || link_->object != nullptr)) return true;
    Kill();
    return false;
  }
  // Whether the frame phase has anything to do for it while it plays: write its value, call its update,
  // or note that it has moved. A countdown that writes nothing is left to its milestone event.
  bool NeedsFrames() const { return onUpdate_ || !moved_ || driver_->Writes(); }
  // The frame phase: drops the tween once its target is gone (even while paused), and writes the value
  // at the current position of a running one.
  void FrameUpdate() {
    if (CheckTarget() && playing_) Advance();
  }
  // The library's clock changed pace: the next milestone moves, and keeps its turn among the events due
  // at its moment (a pause of the game never reorders them).
  void PaceChanged();

 private:
  // Books the next milestone; in the turn the last booking took when only the pace changed, otherwise
  // as a booking of now.
  void Reschedule(bool keepTurn = false);
  Duration Cursor() const;
  void Advance();
  void SetPlaying(bool playing);
  void Freeze();
  void CancelEvent();
  void OnMilestone();
  void ReachEnd();
  void ReachStart();
  void ApplyCursor(Duration cursor);
  void EnsureStarted();
  const Object* EventOwner() const;

  Tweens& library_;
  std::uint64_t id_;
  Duration length_;
  std::unique_ptr<TweenDriver> driver_;
  std::shared_ptr<ObjectLife> link_;
  std::function<void()> onComplete_;
  std::function<void()> onRewind_;
  std::function<void()> onUpdate_;
  Ease ease_ = Ease::OutQuad;
  Duration delay_{};
  // Where the cursor stood at anchorTime_ (tween clock); it moves on from there while playing.
  Duration cursor_{};
  Duration anchorTime_{};
  // The tween-clock time of the scheduled milestone.
  Duration milestoneTime_{};
  std::uint64_t eventId_ = 0;
  // The turn of the milestone's booking, kept while the library's clock stands still.
  std::optional<std::uint64_t> turn_;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool started_ = false;
  bool moved_ = false;
  bool autoKill_ = true;
};

}  // namespace engine
