// The clip table of the menu: names, lengths and mixer group of every sound.
#include "scenes/MenuSounds.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"

namespace {

struct ClipInfo {
  std::string_view name;
  double seconds;
  std::string_view group;
};

// A clip "plays" for exactly its length: the music waits for a track's end, the voice line hides itself.
constexpr ClipInfo kClips[] = {
    {"Menu/Theme1", 36.0, "Music"},
    {"Menu/Theme2", 42.0, "Music"},
    {"Menu/PortraitSwitch", 0.3, "Sounds"},
    {"Menu/ButtonGlitch", 0.5, "Sounds"},
    {"voice_1", 6.0, "Sounds"},
    {"voice_2", 6.5, "Sounds"},
    {"voice_3", 7.0, "Sounds"},
    {"voice_4", 7.5, "Sounds"},
    {"voice_5", 8.0, "Sounds"},
};

const ClipInfo* Info(std::string_view name) {
  for (const ClipInfo& clip : kClips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace

void MenuSounds::RegisterClips() {
  auto& library = engine::AudioClipLibrary::Current();
  for (const ClipInfo& clip : kClips) {
    if (!library.Find(clip.name)) library.Add(std::string(clip.name), engine::Seconds(clip.seconds));
  }
}

engine::AudioSource& MenuSounds::Make(engine::GameObject& on, std::string_view clip, float volume) {
  auto& library = engine::AudioClipLibrary::Current();
  auto& source = on.AddComponent<engine::AudioSource>(clip.empty() ? nullptr : library.Find(clip));
  source.volume = volume;
  if (const ClipInfo* info = Info(clip)) source.outputGroup = std::string(info->group);
  if (clip.empty()) source.outputGroup = "Sounds";
  return source;
}
