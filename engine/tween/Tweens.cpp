// The tween library: factories, the tween clock and the frame-phase update.
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tweens::Tweens(World& world) : world_(world) {}
Tweens::~Tweens() = default;
void Tweens::SetTimeScale(float scale) {
  timeScale_ = scale;
}
Tween Tweens::Float(float, float, float, std::function<void(float)>) {
  return {};
}
Tween Tweens::Float(const Object&, float, float, float, std::function<void(float)>) {
  return {};
}
Tween Tweens::MoveY(Transform&, float, float) {
  return {};
}
Tween Tweens::ScaleX(Transform&, float, float) {
  return {};
}
Tween Tweens::Fade(Image&, float, float) {
  return {};
}
Tween Tweens::Volume(AudioSource&, float, float) {
  return {};
}
// Transform, material and colour tweens land with the math types.
int Tweens::KillAll() {
  int n = ActiveCount();
  tweens_.clear();
  return n;
}
void Tweens::Remove(std::uint64_t id) {
  tweens_.erase(id);
}
Duration Tweens::TweenTimeNow() const {
  return anchorTween_;
}

}  // namespace engine
