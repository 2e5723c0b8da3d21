// What the player gets besides the picture and the sound: captions of sounds, and the rumble of a kill
// or a scream where the device has a motor.
#pragma once

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/Captions.h"
#include "frontends/desktop/UiLayout.h"

namespace desktop {

class PlayerFeedback {
 public:
  // Opens the first rumble motor, if there is one.
  PlayerFeedback();
  ~PlayerFeedback();
  PlayerFeedback(const PlayerFeedback&) = delete;
  PlayerFeedback& operator=(const PlayerFeedback&) = delete;

  // A sound started at `now` (real seconds).
  void Heard(const engine::AudioSource& source, double now, bool captions, bool vibration);
  // After each frame: a kill screen coming up shakes the device once.
  void Saw(const UiLayout& layout, bool vibration);
  void Draw(Canvas& canvas, double now) { captions_.Draw(canvas, now); }
  // A new scene starts with no kill screen seen.
  void Reset() { killShown_ = false; }

 private:
  void Rumble(float strength, std::uint32_t ms, bool vibration);

  Captions captions_;
  SDL_Haptic* haptic_ = nullptr;
  bool killShown_ = false;
};

}  // namespace desktop
