// Plays the sound cues of each frame in the window: the game's one sound player (sound::SoundOut) on the
// desktop's sound device through OpenAL Soft, stereo at 48 kHz with HRTF.
#pragma once

#include <string>

#include "frontends/sound/SoundOut.h"
#include "scenes/present/Frame.h"

namespace desktop {

class AudioPlayer {
 public:
  // The main loop's time per frame for making long sounds (music) a piece at a time.
  static constexpr double kMakingMsPerFrame = 2.0;

  // Opens the sound device; without one the player stays silent. `dataFolder`: the game's data.
  explicit AudioPlayer(const std::string& dataFolder) : out_(dataFolder, sound::SoundOut::Output::Device) {}

  bool HasDevice() const { return out_.Open(); }
  // Once per presented frame.
  void Play(const present::Frame& frame) { out_.Play(frame, kMakingMsPerFrame); }
  void StopAll() { out_.StopAll(); }

 private:
  sound::SoundOut out_;
};

}  // namespace desktop
