// Plays what the scene's audio sources say is playing, at the mixer's volumes, and reports what starts.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/object/Scene.h"
#include "frontends/desktop/SoundBank.h"

namespace desktop {

class AudioPlayer {
 public:
  static constexpr int kSampleRate = 22050;

  // Opens the sound device; without one the player stays silent and Sync only reports starts.
  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool HasDevice() const { return open_; }
  // Once per frame, after the world has advanced. `started` hears of every sound that began this frame.
  void Sync(engine::Scene* scene, bool audioPaused,
            const std::function<void(const engine::AudioSource&)>& started = {});
  // Starts making the sounds of a scene ahead of their first play.
  void Prepare(engine::Scene& scene);
  void StopAll();

 private:
  struct Voice {
    engine::Handle<engine::AudioSource> source;
    int channel = -1;
    std::uint64_t playCount = 0;
    bool waiting = false;  // started while its sound was still being made
  };
  void Start(const engine::AudioSource& source, Voice& voice);
  float GroupGain(const engine::AudioMixer* mixer, const engine::AudioSource& source) const;
  // A channel that finished by itself may already play another source: only its owner halts it.
  void Halt(const engine::AudioSource* source, int channel);

  static constexpr int kChannels = 32;

  bool open_ = false;
  bool paused_ = false;
  SoundBank bank_{kSampleRate};
  std::map<const engine::AudioSource*, Voice> voices_;
  std::array<const engine::AudioSource*, kChannels> owners_{};
};

}  // namespace desktop
