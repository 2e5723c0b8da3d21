// A scene's table of sound clips (name, length, looping, mixer group, what it is) and the sources made
// from it.
#pragma once

#include <span>
#include <string_view>

#include "scenes/present/CueKind.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

struct ClipInfo {
  std::string_view name;
  double seconds;
  bool loop;
  present::AudioGroup group;
  present::CueKind kind;
  int variant = 0;                // which one of its kind: a menu track's or a voice line's number
  std::string_view caption = {};  // the locale term of its own caption (a voice line's words)
};

namespace ClipTable {

// Adds the table's clips that the world's clip library does not hold yet, and says what each one is to
// the world's clip cues.
void Register(std::span<const ClipInfo> clips);
// An AudioSource on `on` with the named clip (none for an empty or unknown name), with the table's loop
// flag and mixer group; a clip not in the table plays in `fallbackGroup`.
engine::AudioSource& MakeSource(std::span<const ClipInfo> clips, engine::GameObject& on,
                                std::string_view clip, float volume,
                                present::AudioGroup fallbackGroup = present::AudioGroup::Sounds);

}  // namespace ClipTable
