// The sounds of the menu-side scenes: every clip with its length, and the sources that play them.
#pragma once

#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class MenuSounds {
 public:
  // Adds the menu's clips to the world's clip library, the voice lines under the names their
  // localization terms give ("Voice/voice 3" names "voice_3").
  static void RegisterClips();
  // An AudioSource on `on` with the named clip (none for an empty name) and its mixer group.
  static engine::AudioSource& Make(engine::GameObject& on, std::string_view clip, float volume = 1.0f);
};
