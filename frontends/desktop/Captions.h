// Short captions for the sounds that matter, so the night can be played on mute.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/desktop/Canvas.h"

namespace desktop {

class Captions {
 public:
  // The caption of a clip by name, or "" for sounds that tell the player nothing (ambience, music).
  static std::string For(std::string_view clipName);

  // A sound started at `now` (seconds of real time).
  void Heard(std::string_view clipName, double now);
  // Draws the captions still fresh at `now` along the bottom of the canvas.
  void Draw(Canvas& canvas, double now);
  // The captions still fresh at `now`, oldest first (expired ones are dropped).
  std::vector<std::string> Shown(double now);

 private:
  struct Caption {
    std::string text;
    double until;
  };
  std::deque<Caption> shown_;
};

}  // namespace desktop
