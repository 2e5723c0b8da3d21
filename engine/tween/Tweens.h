// The world's tween library: makes tweens, runs them on game time times its own time scale.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;
class Image;
class Material;
class Object;
class Transform;
class TweenState;
class World;
struct Color;
struct Quaternion;
struct Vec3;

class Tweens {
 public:
  explicit Tweens(World& world);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  Tween Float(float from, float to, float seconds, std::function<void(float)> setter);
  // The same, ended silently with owner (use it when the setter or callbacks reach into a component).
  Tween Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> setter);
  Tween Move(Transform& target, Vec3 to, float seconds);
  Tween MoveY(Transform& target, float y, float seconds);
  Tween Rotate(Transform& target, Quaternion to, float seconds);
  Tween LocalEuler(Transform& target, Vec3 to, float seconds);
  Tween Scale(Transform& target, Vec3 to, float seconds);
  Tween ScaleX(Transform& target, float x, float seconds);
  Tween MaterialColor(Material& target, std::string property, Color to, float seconds);
  Tween Fade(Image& target, float alpha, float seconds);
  Tween Volume(AudioSource& target, float volume, float seconds);

  // Kills every tween (no callbacks); the number killed.
  int KillAll();
  int ActiveCount() const { return static_cast<int>(tweens_.size()); }
  World& world() const { return world_; }

 private:
  friend class TweenState;
  void Remove(std::uint64_t id);
  Duration TweenTimeNow() const;

  World& world_;
  float timeScale_ = 1.0f;
  std::unordered_map<std::uint64_t, std::shared_ptr<TweenState>> tweens_;
  std::uint64_t nextId_ = 1;
  Duration anchorGame_{};
  Duration anchorTween_{};
};

}  // namespace engine
