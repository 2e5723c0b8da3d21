// Voices on mixer channels: a start takes a free channel, a stop halts it if the voice still owns it,
// gains set the channel's volume, the pause holds every channel.
#include "frontends/desktop/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

AudioPlayer::AudioPlayer() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("Night Desk: no sound (%s)", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
    SDL_Log("Night Desk: no sound device (%s)", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

AudioPlayer::~AudioPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
}

void AudioPlayer::Play(const present::Frame& frame) {
  if (open_) tracker_.Apply(frame, *this);
}

void AudioPlayer::StopAll() {
  if (!open_) return;
  tracker_.StopAll(*this);
  Mix_HaltChannel(-1);
  owners_.fill(0);
}

int AudioPlayer::ChannelOf(std::uint32_t voice) const {
  const auto it = std::find(owners_.begin(), owners_.end(), voice);
  return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

// A long sound still being made starts late rather than holding up the frame.
bool AudioPlayer::Start(std::uint32_t voice, const sound::VoiceSound& sound, float gain) {
  Mix_Chunk* chunk = bank_.Get(sound);
  if (!chunk) return false;
  const int channel = Mix_PlayChannel(-1, chunk, sound.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return true;  // every channel busy: this sound is dropped
  owners_[static_cast<std::size_t>(channel)] = voice;
  Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME));
  if (paused_) Mix_Pause(channel);
  return true;
}

void AudioPlayer::Stop(std::uint32_t voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  owners_[static_cast<std::size_t>(channel)] = 0;
}

void AudioPlayer::SetGain(std::uint32_t voice, float gain) {
  if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME));
}

void AudioPlayer::SetPaused(bool paused) {
  paused_ = paused;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace desktop
