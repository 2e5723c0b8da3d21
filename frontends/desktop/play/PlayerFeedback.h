// What the player feels besides the picture and the sound: a frame's rumble, where the device has a motor.
#pragma once

#include <SDL.h>

#include "scenes/present/Frame.h"

namespace desktop {

class PlayerFeedback {
 public:
  // Opens the first rumble motor, if there is one.
  PlayerFeedback();
  ~PlayerFeedback();
  PlayerFeedback(const PlayerFeedback&) = delete;
  PlayerFeedback& operator=(const PlayerFeedback&) = delete;

  // After each presented frame: the rumble it starts (the presenter gives one only while vibration is on).
  void Feel(const present::Frame& frame);

 private:
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace desktop
