// The tween library: the drivers of each kind of tween, the library's clock and the frame-phase update.
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Exact at both ends, whatever rounding a + (b - a) * t would give.
float Mix(float a, float b, float t) {
  return t >= 1.0f ? b : (t <= 0.0f ? a : a + (b - a) * t);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
  return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

class FloatDriver final : public TweenDriver {
 public:
  FloatDriver(float from, float to, std::function<void(float)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}
  FloatDriver(const Object& owner, float from, float to, std::function<void(float)> setter)
      : TweenDriver(owner), from_(from), to_(to), setter_(std::move(setter)) {}
  void Apply(float eased) override {
    if (setter_) setter_(Mix(from_, to_, eased));
  }
  bool Writes() const override { return static_cast<bool>(setter_); }

 private:
  float from_, to_;
  std::function<void(float)> setter_;
};

// A tween of one value of a target, read when it starts: Get reads it, Set writes it.
template <class Target, class Value, class Get, class Set>
class PropertyDriver final : public TweenDriver {
 public:
  PropertyDriver(const Object& owner, Target& target, Value to, Get get, Set set)
      : TweenDriver(owner), target_(target), to_(to), get_(get), set_(set) {}
  void Capture() override { from_ = get_(target_); }
  void Apply(float eased) override { set_(target_, from_, to_, eased); }

 private:
  Target& target_;
  Value from_{};
  Value to_;
  Get get_;
  Set set_;
};

template <class Target, class Value, class Get, class Set>
std::unique_ptr<TweenDriver> MakeDriver(const Object& owner, Target& target, Value to, Get get, Set set) {
  return std::make_unique<PropertyDriver<Target, Value, Get, Set>>(owner, target, to, get, set);
}

Duration LengthOf(float seconds) {
  if (!(seconds > 0.0f)) return Duration{0};  // also NaN
  return Seconds(seconds);
}

}  // namespace

Tweens::Tweens(World& world) : world_(world) {
  frameHook_ = world_.AddFrameHook([this] { FrameUpdate(); });
}

Tweens::~Tweens() {
  world_.RemoveFrameHook(frameHook_);
  // States may outlive the library in a handle's lock for a moment; none of them calls back into it.
  frameBatch_.clear();
  tweens_.clear();
}

Duration Tweens::TweenTimeNow() const {
  const Duration sinceAnchor = world_.GameTime() - anchorGame_;
  if (timeScale_ == 1.0f) return anchorTween_ + sinceAnchor;
  return anchorTween_ + Duration{std::llround(static_cast<double>(sinceAnchor.count()) * timeScale_)};
}

std::optional<Duration> Tweens::GameTimeAt(Duration tweenTime) const {
  const Duration ahead = tweenTime - anchorTween_;
  if (timeScale_ == 1.0f) return anchorGame_ + ahead;
  if (timeScale_ <= 0.0f) return std::nullopt;
  const double game = std::ceil(static_cast<double>(ahead.count()) / timeScale_);
  if (game > 9.0e18) return std::nullopt;  // farther than any clock will ever get
  return anchorGame_ + Duration{static_cast<std::int64_t>(game)};
}

void Tweens::SetTimeScale(float scale) {
  if (!(scale > 0.0f)) scale = 0.0f;
  if (scale == timeScale_) return;
  anchorTween_ = TweenTimeNow();
  anchorGame_ = world_.GameTime();
  timeScale_ = scale;
  for (auto& [id, state] : tweens_) state->PaceChanged();
}

Tween Tweens::Make(float seconds, std::unique_ptr<TweenDriver> driver) {
  const std::uint64_t id = nextId_++;
  auto state = std::make_shared<TweenState>(*this, id, LengthOf(seconds), std::move(driver));
  tweens_.emplace(id, state);
  batchStale_ = true;
  state->Begin();
  return Tween(state);
}

Tween Tweens::Float(float from, float to, float seconds, std::function<void(float)> setter) {
  return Make(seconds, std::make_unique<FloatDriver>(from, to, std::move(setter)));
}

Tween Tweens::Float(const Object& owner, float from, float to, float seconds,
                    std::function<void(float)> setter) {
  return Make(seconds, std::make_unique<FloatDriver>(owner, from, to, std::move(setter)));
}

Tween Tweens::Move(Transform& target, Vec3 to, float seconds) {
  return Make(seconds, MakeDriver(
                           target.gameObject(), target, to, [](Transform& t) { return t.position(); },
                           [](Transform& t, Vec3 a, Vec3 b, float e) { t.SetPosition(Mix(a, b, e)); }));
}

Tween Tweens::MoveY(Transform& target, float y, float seconds) {
  return Make(seconds, MakeDriver(
                           target.gameObject(), target, y, [](Transform& t) { return t.position().y; },
                           [](Transform& t, float a, float b, float e) {
                             Vec3 p = t.position();
                             p.y = Mix(a, b, e);
                             t.SetPosition(p);
                           }));
}

Tween Tweens::Rotate(Transform& target, Quaternion to, float seconds) {
  return Make(seconds, MakeDriver(
                           target.gameObject(), target, to, [](Transform& t) { return t.rotation(); },
                           [](Transform& t, Quaternion a, Quaternion b, float e) {
                             t.SetRotation(e >= 1.0f ? b : Quaternion::Slerp(a, b, e));
                           }));
}

// The angles are read when the tween starts; each axis then turns by its shortest difference.
Tween Tweens::LocalEuler(Transform& target, Vec3 to, float seconds) {
  return Make(seconds,
              MakeDriver(
                  target.gameObject(), target, to, [](Transform& t) { return t.localEulerAngles(); },
                  [](Transform& t, Vec3 a, Vec3 b, float e) {
                    const Vec3 delta{DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)};
                    t.SetLocalEulerAngles(e >= 1.0f ? b : a + delta * e);
                  }));
}

Tween Tweens::Scale(Transform& target, Vec3 to, float seconds) {
  return Make(seconds, MakeDriver(
                           target.gameObject(), target, to, [](Transform& t) { return t.localScale; },
                           [](Transform& t, Vec3 a, Vec3 b, float e) { t.SetLocalScale(Mix(a, b, e)); }));
}

Tween Tweens::ScaleX(Transform& target, float x, float seconds) {
  return Make(seconds, MakeDriver(
                           target.gameObject(), target, x, [](Transform& t) { return t.localScale.x; },
                           [](Transform& t, float a, float b, float e) {
                             Vec3 s = t.localScale;
                             s.x = Mix(a, b, e);
                             t.SetLocalScale(s);
                           }));
}

Tween Tweens::MaterialColor(Material& target, std::string property, Color to, float seconds) {
  return Make(seconds, MakeDriver(
                           target, target, to, [property](Material& m) { return m.GetColor(property); },
                           [property](Material& m, Color a, Color b, float e) {
                             m.SetColor(property, Mix(a, b, e));
                           }));
}

Tween Tweens::Fade(Image& target, float alpha, float seconds) {
  return Make(seconds, MakeDriver(
                           target, target, alpha, [](Image& i) { return i.alpha(); },
                           [](Image& i, float a, float b, float e) { i.SetAlpha(Mix(a, b, e)); }));
}

Tween Tweens::FlashIn(Image& target, float inSeconds, float outSeconds) {
  // The fade-in dies with the picture, so its completion never reaches a destroyed one.
  return Fade(target, 1, inSeconds).OnComplete([this, &target, outSeconds] { Fade(target, 0, outSeconds); });
}

Tween Tweens::Volume(AudioSource& target, float volume, float seconds) {
  return Make(seconds, MakeDriver(
                           target, target, volume, [](AudioSource& s) { return s.volume; },
                           [](AudioSource& s, float a, float b, float e) { s.SetVolume(Mix(a, b, e)); }));
}

int Tweens::KillAll() {
  auto all = std::move(tweens_);
  tweens_.clear();
  DropBatch();
  for (auto& [id, state] : all) state->Kill();
  return static_cast<int>(all.size());
}

void Tweens::Remove(std::uint64_t id) {
  tweens_.erase(id);
  DropBatch();
}

void Tweens::DropBatch() {
  batchStale_ = true;
  if (!updating_) frameBatch_.clear();  // the running update lets go of its list when it ends
}

// Tweens whose target is gone are dropped here even while paused, so nothing keeps their callbacks.
// Tweens made or set playing during the update wait for the next frame. The list is made again only
// after a change: walking the map and copying every handle each frame cost more than the updates, and
// most tweens of a night (the enemies' countdowns) stand paused.
void Tweens::FrameUpdate() {
  const std::uint64_t livesEnded = Object::LivesEnded();
  const bool sweep = livesEnded != livesEnded_;
  livesEnded_ = livesEnded;
  if (batchStale_ || sweep || batchWhole_) {
    frameBatch_.clear();
    for (auto& [id, state] : tweens_)
      if (sweep || (state->IsPlaying() && state->NeedsFrames())) frameBatch_.push_back(state);
    batchStale_ = false;
    batchWhole_ = sweep;
  }
  updating_ = true;
  for (auto& state : frameBatch_) state->FrameUpdate();
  updating_ = false;
  // Tweens removed meanwhile go now, as they would have without the list.
  if (batchStale_) frameBatch_.clear();
}

void Tweens::PlayChanged() {
  batchStale_ = true;
}

}  // namespace engine
