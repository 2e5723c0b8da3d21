// A scene's table of sound clips (name, length, looping, mixer group) and the sources made from it.
#pragma once

#include <span>
#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

struct ClipInfo {
  std::string_view name;
  double seconds;
  bool loop;
  std::string_view group;
};

namespace ClipTable {

// Adds the table's clips that the world's clip library does not hold yet.
void Register(std::span<const ClipInfo> clips);
// An AudioSource on `on` with the named clip (none for an empty or unknown name), with the table's loop
// flag and mixer group; a clip not in the table plays in `fallbackGroup` (the source's own when empty).
engine::AudioSource& MakeSource(std::span<const ClipInfo> clips, engine::GameObject& on,
                                std::string_view clip, float volume, std::string_view fallbackGroup = {});

}  // namespace ClipTable
