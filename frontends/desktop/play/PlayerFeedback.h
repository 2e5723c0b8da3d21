// What the player gets besides the picture and the sound: the captions of a frame drawn along the bottom
// of the canvas, and its rumble where the device has a motor.
#pragma once

#include <SDL.h>

#include "frontends/desktop/Canvas.h"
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
  // The frame's captions, newest at the bottom.
  static void DrawCaptions(Canvas& canvas, const present::Frame& frame);

 private:
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace desktop
