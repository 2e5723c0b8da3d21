// A night's sound as the player would hear it, mixed without a sound device: each frame the world is
// presented, its cues go to the game's one sound player on OpenAL Soft's loopback device, and the mix of
// the real time the frame covered is kept, stereo at 48 kHz. The same frames give the same mix. For
// `nightdesk run --audio-out` and the tests that measure a night's sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontends/sound/SoundOut.h"
#include "scenes/present/FramePresenter.h"

namespace engine {
class World;
}

namespace sound {

class NightMix {
 public:
  explicit NightMix(engine::World& world);

  bool Open() const { return out_.Open(); }
  bool Hrtf() const { return out_.Hrtf(); }
  // After each advance of the world: presents its frame and mixes up to its real time.
  void Frame();
  // Stereo interleaved, -1..1 (beyond is what a 16-bit file would clip).
  const std::vector<float>& Samples() const { return samples_; }
  // As a 16-bit stereo WAV file; an empty string, or why it could not be written.
  std::string Write(const std::string& path) const;

 private:
  engine::World& world_;
  present::FramePresenter presenter_;
  present::Frame frame_;
  SoundOut out_;
  std::vector<float> samples_;
  std::int64_t mixed_ = 0;  // sample frames so far
};

}  // namespace sound
