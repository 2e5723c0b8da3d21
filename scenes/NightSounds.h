// The sounds of a night scene: every clip with its length, and the sources that play them.
#pragma once

#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class NightSounds {
 public:
  // Adds the night's clips to the world's clip library (again for every night: a reload keeps them).
  static void RegisterClips();
  // An AudioSource on `on` with the named clip, its loop flag and mixer group as the clip table gives.
  static engine::AudioSource& Make(engine::GameObject& on, std::string_view clip, float volume = 1.0f);
};
