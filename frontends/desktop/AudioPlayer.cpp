// Keeps one mixer channel per playing source: starts on a new play, stops when the source stops,
// follows volume and mixer groups every frame and freezes with the platform's audio pause.
#include "frontends/desktop/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioMixer.h"

namespace desktop {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Mixer parameters are scene data; these are the names a master, music and effects volume goes by.
float FirstGain(const engine::AudioMixer& mixer, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (mixer.GetFloat(name)) return mixer.Gain(name);
  return 1.0f;
}

}  // namespace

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
  voices_.clear();
  Mix_CloseAudio();
}

float AudioPlayer::GroupGain(const engine::AudioMixer* mixer, const engine::AudioSource& source) const {
  if (!mixer) return 1.0f;
  const float master = FirstGain(*mixer, {"Master", "MasterVolume", "master"});
  if (!source.outputGroup.empty() && mixer->GetFloat(source.outputGroup))
    return master * mixer->Gain(source.outputGroup);
  const bool music = source.clip && IsMusic(ClassifySound(source.clip->name));
  const std::string group = Lower(source.outputGroup);
  if (music || group.find("music") != std::string::npos)
    return master * FirstGain(*mixer, {"Music", "MusicVolume", "music"});
  return master * FirstGain(*mixer, {"Sounds", "Effects", "SFX", "SoundVolume", "sounds", "effects"});
}

void AudioPlayer::Prepare(engine::Scene& scene) {
  if (!open_) return;
  for (engine::AudioSource* source : scene.FindComponents<engine::AudioSource>())
    if (source->clip) bank_.Prepare(*source->clip, source->loop);
}

// A long sound still being made starts late rather than holding up the frame.
void AudioPlayer::Start(const engine::AudioSource& source, Voice& voice) {
  Mix_Chunk* chunk = bank_.Get(*source.clip, source.loop);
  if (!chunk) return;
  voice.waiting = false;
  voice.channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
  if (voice.channel < 0 || voice.channel >= kChannels) return;
  owners_[voice.channel] = &source;
  if (paused_) Mix_Pause(voice.channel);
}

void AudioPlayer::Halt(const engine::AudioSource* source, int channel) {
  if (!open_ || channel < 0 || channel >= kChannels || owners_[channel] != source) return;
  Mix_HaltChannel(channel);
  owners_[channel] = nullptr;
}

void AudioPlayer::StopAll() {
  if (open_) Mix_HaltChannel(-1);
  voices_.clear();
  owners_.fill(nullptr);
}

void AudioPlayer::Sync(engine::Scene* scene, bool audioPaused,
                       const std::function<void(const engine::AudioSource&)>& started) {
  if (open_ && audioPaused != paused_) {
    audioPaused ? Mix_Pause(-1) : Mix_Resume(-1);
  }
  paused_ = audioPaused;
  // Sources that are gone (their scene unloaded) fall silent.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.source) {
      Halt(it->first, it->second.channel);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  if (!scene) return;
  const engine::AudioMixer* mixer = scene->FindComponent<engine::AudioMixer>();
  for (engine::AudioSource* source : scene->FindComponents<engine::AudioSource>()) {
    Voice& voice = voices_[source];
    if (!voice.source) voice.source = engine::Handle<engine::AudioSource>(source);
    const bool playing = source->isPlaying() && source->clip;
    if (playing && voice.playCount != source->PlayCount()) {
      voice.playCount = source->PlayCount();
      Halt(source, voice.channel);
      voice.channel = -1;
      voice.waiting = open_;
      if (started) started(*source);
    } else if (!playing) {
      Halt(source, voice.channel);
      voice.channel = -1;
      voice.waiting = false;
    }
    if (voice.waiting) Start(*source, voice);
    if (open_ && voice.channel >= 0 && owners_[voice.channel] == source) {
      const float gain = std::clamp(source->volume * GroupGain(mixer, *source), 0.0f, 1.0f);
      Mix_Volume(voice.channel, static_cast<int>(gain * MIX_MAX_VOLUME));
    }
  }
}

}  // namespace desktop
