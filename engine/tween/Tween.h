// A handle to one tween of the world's tween library; every operation on an empty or dead tween does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Stops advancing, keeping the position.
  Tween& Pause();
  // Runs on in the current direction; nothing once complete (use Restart to run it again).
  Tween& Play();
  Tween& PlayForward();
  Tween& PlayBackwards();
  // Back to the start (and its delay, unless told not to), running forward; no rewind callback.
  Tween& Restart(bool includeDelay = true);
  // Back to the start, paused; runs the rewind callback.
  Tween& Rewind();
  // Jumps to the end and runs the completion callback once; nothing if complete, dead or empty.
  Tween& Complete();
  // Ends the tween without callbacks.
  void Kill();

  Tween& SetAutoKill(bool autoKill);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnRewind(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease curve);
  // Ends the tween silently when this object is destroyed (tweens of transforms, images, ... do it already).
  Tween& SetLink(const Object& owner);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  float ElapsedSeconds() const;
  float Duration() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const;

 private:
  std::shared_ptr<TweenState> Live() const;
  template <class F>
  Tween& With(F&& operation);
  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
