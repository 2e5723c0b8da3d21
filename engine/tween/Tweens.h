// The world's tween library: makes tweens and runs them on game time times its own time scale.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;
class Image;
class Material;
class Object;
class Transform;
class TweenDriver;
class TweenState;
class World;

// Every tween starts playing when made (pause it at once to hold it), eases OutQuad, and is killed
// right after it completes unless auto-kill is switched off. A tween of a transform, material, image or
// audio source ends silently when that object is destroyed; a float tween whose setter or callbacks
// reach into a component should be made with that component as its owner (or linked to it).
class Tweens {
 public:
  explicit Tweens(World& world);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  float TimeScale() const { return timeScale_; }
  // Negative or NaN scales count as 0 (every tween stands still).
  void SetTimeScale(float scale);

  Tween Float(float from, float to, float seconds, std::function<void(float)> setter);
  Tween Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> setter);
  // World position.
  Tween Move(Transform& target, Vec3 to, float seconds);
  // World height only.
  Tween MoveY(Transform& target, float y, float seconds);
  // World rotation, along the shorter arc.
  Tween Rotate(Transform& target, Quaternion to, float seconds);
  // Local Euler angles in degrees, each axis the shortest way round.
  Tween LocalEuler(Transform& target, Vec3 to, float seconds);
  // Local scale.
  Tween Scale(Transform& target, Vec3 to, float seconds);
  Tween ScaleX(Transform& target, float x, float seconds);
  Tween MaterialColor(Material& target, std::string property, Color to, float seconds);
  // The image's alpha.
  Tween Fade(Image& target, float alpha, float seconds);
  // Fades the picture in to full, and once that fade completes (by time or by Complete), out to nothing.
  // Returns the fade-in, so completing it starts the fade-out at once.
  Tween FlashIn(Image& target, float inSeconds, float outSeconds);
  Tween Volume(AudioSource& target, float volume, float seconds);

  // Kills every tween (no callbacks); the number killed.
  int KillAll();
  int ActiveCount() const { return static_cast<int>(tweens_.size()); }
  World& world() const { return world_; }

  // The library's own clock: game time run through its time scale since the world began.
  Duration TweenTimeNow() const;
  // The game time at which the library's clock reaches `tweenTime`; none while the scale is 0.
  std::optional<Duration> GameTimeAt(Duration tweenTime) const;

 private:
  friend class TweenState;
  Tween Make(float seconds, std::unique_ptr<TweenDriver> driver);
  void Remove(std::uint64_t id);
  void DropBatch();
  void FrameUpdate();
  // A tween started or stopped playing, or changed what it does each frame: the next frame's batch is
  // made again.
  void PlayChanged();

  World& world_;
  float timeScale_ = 1.0f;
  // Ordered by creation, so tweens acting on the same value write in the order they were made.
  std::map<std::uint64_t, std::shared_ptr<TweenState>> tweens_;
  // The tweens the frame update visits, in the map's order: the playing ones that have something to do
  // in it, or every one on a frame after an object with handles was destroyed (a paused tween whose
  // target went is dropped then).
  // Kept from frame to frame while no tween is made, removed, played or paused; a removal outside the
  // update empties it at once, so it never keeps a removed tween alive longer than the map would have.
  std::vector<std::shared_ptr<TweenState>> frameBatch_;
  bool batchStale_ = true;
  bool batchWhole_ = false;         // the batch holds the paused tweens too
  std::uint64_t livesEnded_ = 0;    // Object::LivesEnded() when the last update looked
  bool updating_ = false;
  std::uint64_t nextId_ = 1;
  Duration anchorGame_{};
  Duration anchorTween_{};
  int frameHook_ = 0;
};

}  // namespace engine
