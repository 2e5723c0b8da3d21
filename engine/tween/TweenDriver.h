// What one tween animates: reads the start value from its target and writes eased values to it.
#pragma once

#include <memory>

#include "engine/object/Object.h"

namespace engine {

class TweenDriver {
 public:
  TweenDriver() = default;
  // A driver with a target object: the tween ends silently when that object is destroyed.
  explicit TweenDriver(const Object& target);
  virtual ~TweenDriver() = default;
  TweenDriver(const TweenDriver&) = delete;
  TweenDriver& operator=(const TweenDriver&) = delete;

  // Reads the start value; run when the tween first leaves its delay (at once when it has none).
  virtual void Capture() {}
  // Writes the value at eased progress: 0 is the start value, 1 the end value (written exactly).
  virtual void Apply(float eased) = 0;

  // Whether Apply writes anything: a tween that writes nothing and calls nothing on update need not be
  // visited while it runs (a countdown whose only use is its end).
  virtual bool Writes() const { return true; }

  bool HasTarget() const { return life_ != nullptr; }
  bool TargetAlive() const { return !life_ || life_->object != nullptr; }
  // The target object while it lives (the tween's events are owned by it), else null.
  const Object* Owner() const;

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
