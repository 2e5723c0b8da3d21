// The game's sound as the player hears it, the same in every build: a frame's cues through the cue
// tracker to OpenAL voices (AlPlayer), the sounds from the library, stereo at 48 kHz with HRTF. On a sound
// device (the window, the page), or on OpenAL Soft's loopback device, which mixes only when asked, for a
// headless mix of a night (natively).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "frontends/sound/AlPlayer.h"
#include "frontends/sound/CueTracker.h"
#include "frontends/sound/OpenAl.h"
#include "frontends/sound/SoundLibrary.h"
#include "scenes/present/Frame.h"

namespace sound {

class SoundOut {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  enum class Output { Device, Loopback };

  // Opens the device (or the loopback); without one the game stays silent. `dataFolder` is the game's
  // data folder, where the designed sounds are.
  SoundOut(const std::string& dataFolder, Output output);
  ~SoundOut();
  SoundOut(const SoundOut&) = delete;
  SoundOut& operator=(const SoundOut&) = delete;

  bool Open() const { return player_ != nullptr; }
  // Whether OpenAL renders through a head-related transfer function.
  bool Hrtf() const { return hrtf_; }
  // Once per presented frame: its cues, then pieces of the sounds still being made for up to
  // `makingMs` (negative: every one whole before the frame's cues are heard).
  void Play(const present::Frame& frame, double makingMs);
  void StopAll();
  // The loopback's next `frames` frames of sound, stereo interleaved, -1..1; silence on a device.
  void Render(float* out, std::size_t frames);
  int VoicesStarted() const { return player_ ? player_->Started() : 0; }
  std::size_t Playing() const { return tracker_.Playing(); }
  // Sounds still being made.
  std::size_t Making() const { return library_.Making(); }

 private:
  SoundLibrary library_;
  CueTracker tracker_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unique_ptr<AlPlayer> player_;
  bool hrtf_ = false;
  bool loopback_ = false;
};

}  // namespace sound
