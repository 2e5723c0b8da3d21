// What one tween animates: reads the start value from its target and writes eased values to it.
#pragma once

#include <memory>

namespace engine {

class Object;
struct ObjectLife;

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

  bool HasTarget() const { return life_ != nullptr; }
  bool TargetAlive() const;
  // The target object while it lives (the tween's events are owned by it), else null.
  const Object* Owner() const;

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
