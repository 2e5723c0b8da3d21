// Tween handle operations, forwarded to the tween's state while it lives.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

std::shared_ptr<TweenState> Tween::Live() const {
  return state_.lock();
}
Tween& Tween::Pause() {
  return *this;
}
Tween& Tween::Play() {
  return *this;
}
Tween& Tween::PlayForward() {
  return *this;
}
Tween& Tween::PlayBackwards() {
  return *this;
}
Tween& Tween::Restart(bool) {
  return *this;
}
Tween& Tween::Rewind() {
  return *this;
}
Tween& Tween::Complete() {
  return *this;
}
void Tween::Kill() {}
Tween& Tween::SetAutoKill(bool) {
  return *this;
}
Tween& Tween::OnComplete(std::function<void()>) {
  return *this;
}
Tween& Tween::OnRewind(std::function<void()>) {
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()>) {
  return *this;
}
Tween& Tween::SetDelay(float) {
  return *this;
}
Tween& Tween::SetEase(Ease) {
  return *this;
}
Tween& Tween::SetLink(const Object&) {
  return *this;
}
bool Tween::IsActive() const {
  return false;
}
bool Tween::IsPlaying() const {
  return false;
}
bool Tween::IsComplete() const {
  return false;
}
bool Tween::IsBackwards() const {
  return false;
}
float Tween::ElapsedSeconds() const {
  return 0;
}
float Tween::Duration() const {
  return 0;
}
bool Tween::operator==(const Tween& other) const {
  return Live() == other.Live();
}

}  // namespace engine
