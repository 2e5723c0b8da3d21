// Tween handle operations, forwarded to the tween's state while it lives.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

// A live state whose target is still there; a tween whose target has gone is killed on the way.
std::shared_ptr<TweenState> Tween::Live() const {
  auto state = state_.lock();
  if (state && state->CheckTarget()) return state;
  return nullptr;
}

template <class F>
Tween& Tween::With(F&& operation) {
  // The local shared pointer keeps the state alive through the operation, even if that kills the
  // tween and the library lets go of it.
  if (auto state = Live()) operation(*state);
  return *this;
}

Tween& Tween::Pause() {
  return With([](TweenState& s) { s.Pause(); });
}
Tween& Tween::Play() {
  return With([](TweenState& s) { s.Play(); });
}
Tween& Tween::PlayForward() {
  return With([](TweenState& s) { s.PlayForward(); });
}
Tween& Tween::PlayBackwards() {
  // At the start or still in the delay there is nothing to go back over, so this stops the tween.
  return With([](TweenState& s) { s.PlayBackwards(); });
}
Tween& Tween::Restart(bool includeDelay) {
  return With([&](TweenState& s) { s.Restart(includeDelay); });
}
Tween& Tween::Rewind() {
  // The cursor returns to before the delay, so a later Play waits it out again.
  return With([](TweenState& s) { s.Rewind(); });
}
Tween& Tween::Complete() {
  return With([](TweenState& s) { s.Complete(); });
}
Tween& Tween::SetAutoKill(bool autoKill) {
  return With([&](TweenState& s) { s.SetAutoKill(autoKill); });
}
Tween& Tween::SetDelay(float seconds) {
  // Zero, negative and NaN all become no delay. The engine:: is needed because Duration alone
  // names the member function here.
  return With([&](TweenState& s) { s.SetDelay(seconds > 0.0f ? Seconds(seconds) : engine::Duration{0}); });
}
Tween& Tween::SetEase(Ease curve) {
  // Applies from the next write, so a change midway makes the value jump: at half way OutQuad
  // gives 0.75, Linear 0.5.
  return With([&](TweenState& s) { s.SetEase(curve); });
}
Tween& Tween::SetLink(const Object& owner) {
  return With([&](TweenState& s) { s.SetLink(owner); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  return With([&](TweenState& s) { s.SetOnComplete(std::move(callback)); });
}
Tween& Tween::OnRewind(std::function<void()> callback) {
  return With([&](TweenState& s) { s.SetOnRewind(std::move(callback)); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  return With([&](TweenState& s) { s.SetOnUpdate(std::move(callback)); });
}

void Tween::Kill() {
  // Other handles to this tween find it dead too; only this one becomes empty.
  if (auto state = state_.lock()) state->Kill();
  state_.reset();
}

bool Tween::IsActive() const {
  // Not a pure query: like the others built on Live, it kills a tween whose target has gone.
  return Live() != nullptr;
}
bool Tween::IsPlaying() const {
  auto state = Live();
  return state && state->IsPlaying();
}
bool Tween::IsComplete() const {
  auto state = Live();
  // With auto-kill on, the default, the tween dies right after its completion callback, so this
  // soon turns false again.
  return state && state->IsComplete();
}
bool Tween::IsBackwards() const {
  auto state = Live();
  return state && state->IsBackwards();
}
float Tween::ElapsedSeconds() const {
  auto state = Live();
  return state ? static_cast<float>(ToSeconds(state->Elapsed())) : 0.0f;
}
float Tween::Duration() const {
  auto state = Live();
  return state ? static_cast<float>(ToSeconds(state->Length())) : 0.0f;
}

bool Tween::operator==(const Tween& other) const {
  // Compares ownership, not liveness: handles to two different dead tweens still differ, while all
  // empty handles are equal.
  return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
}

}  // namespace engine
