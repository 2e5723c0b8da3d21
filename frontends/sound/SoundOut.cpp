// The OpenAL device and context, asked for 48 kHz stereo with HRTF; the loopback device's functions come
// from OpenAL Soft's ALC_SOFT_loopback extension.
#include "frontends/sound/SoundOut.h"

#include <algorithm>
#include <cstdio>

namespace sound {
namespace {

#ifdef ALC_SOFT_loopback
ALCdevice* OpenLoopback() {
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  return open ? open(nullptr) : nullptr;
}
#endif

}  // namespace

SoundOut::SoundOut(const std::string& dataFolder, Output output) : library_(dataFolder) {
  std::vector<ALCint> attributes{ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_TRUE};
  if (output == Output::Loopback) {
#ifdef ALC_SOFT_loopback
    device_ = OpenLoopback();
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    loopback_ = true;
#endif
  } else {
    device_ = alcOpenDevice(nullptr);
  }
  if (!device_) {
    std::fprintf(stderr, "Night Desk: no sound device\n");
    return;
  }
  attributes.push_back(0);
  context_ = alcCreateContext(device_, attributes.data());
  if (!context_ || !alcMakeContextCurrent(context_)) {
    std::fprintf(stderr, "Night Desk: the sound device does not play (OpenAL context)\n");
    return;
  }
  ALCint status = 0;
  alcGetIntegerv(device_, ALC_HRTF_STATUS_SOFT, 1, &status);
  hrtf_ = status == 1 || status == 3 || status == 4;  // enabled, required, headphones detected
  player_ = std::make_unique<AlPlayer>(library_);
}

SoundOut::~SoundOut() {
  if (player_) tracker_.StopAll(*player_);
  player_.reset();
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void SoundOut::Play(const present::Frame& frame, double makingMs) {
  if (!player_) return;
  tracker_.Apply(frame, *player_);
  library_.Work(makingMs);
  // Every sound was made whole as it was asked for: each cue starts on its own frame.
  if (makingMs < 0) tracker_.StartWaiting(*player_);
}

void SoundOut::StopAll() {
  if (player_) tracker_.StopAll(*player_);
}

void SoundOut::Render(float* out, std::size_t frames) {
#ifdef ALC_SOFT_loopback
  static const auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (loopback_ && player_ && render) {
    render(device_, out, static_cast<ALCsizei>(frames));
    return;
  }
#endif
  std::fill(out, out + frames * kChannels, 0.0f);
}

}  // namespace sound
