// Plays the sound cues of each frame in the page: the game's one sound player (sound::SoundOut) on
// Emscripten's OpenAL, which plays on WebAudio and pans through its HRTF (PageAudio.js watches the
// first tap that lets the page's sound start). The page has no threads: a long sound (music, the bed) is
// made a piece at a time, a millisecond of each frame, and starts once it is whole.
#pragma once

#include <cstddef>
#include <string>

#include "frontends/sound/SoundOut.h"
#include "scenes/present/Frame.h"

namespace web {

class PageAudio {
 public:
  static constexpr double kMakingMsPerFrame = 1.0;

  // Opens the page's audio context; without one the game stays silent. `dataFolder`: the game's data.
  explicit PageAudio(const std::string& dataFolder);

  // Once per presented frame: the frame's cues, then a piece of the sounds still being made.
  void Play(const present::Frame& frame) { out_.Play(frame, kMakingMsPerFrame); }
  // 0 no sound, 1 waiting for the first tap, 2 playing; and the voices started so far.
  static int State();
  int VoicesStarted() const { return out_.VoicesStarted(); }
  std::size_t Making() const { return out_.Making(); }

 private:
  sound::SoundOut out_;
};

}  // namespace web
