// Registration of a clip table with the world's clip library, and sources playing its clips.
#include "scenes/ClipTable.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"

namespace ClipTable {

void Register(std::span<const ClipInfo> clips) {
  auto& library = engine::AudioClipLibrary::Current();
  for (const ClipInfo& clip : clips) {
    if (!library.Find(clip.name)) library.Add(std::string(clip.name), engine::Seconds(clip.seconds));
  }
}

engine::AudioSource& MakeSource(std::span<const ClipInfo> clips, engine::GameObject& on,
                                std::string_view clip, float volume, std::string_view fallbackGroup) {
  auto& library = engine::AudioClipLibrary::Current();
  auto& source = on.AddComponent<engine::AudioSource>(clip.empty() ? nullptr : library.Find(clip));
  source.volume = volume;
  for (const ClipInfo& info : clips) {
    if (info.name != clip) continue;
    source.loop = info.loop;
    source.outputGroup = std::string(info.group);
    return source;
  }
  if (!fallbackGroup.empty()) source.outputGroup = std::string(fallbackGroup);
  return source;
}

}  // namespace ClipTable
