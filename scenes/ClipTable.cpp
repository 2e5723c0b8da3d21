// Registration of a clip table with the world's clip library and clip cues, and sources playing its clips.
#include "scenes/ClipTable.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "scenes/present/ClipCues.h"

namespace ClipTable {

// Clips go from a table into the current library and cues, and a source then finds its clip in
// that library by name. For a clip that only the table supplies, Register has to run before
// MakeSource, or the source is made without one.
void Register(std::span<const ClipInfo> clips) {
  auto& library = engine::AudioClipLibrary::Current();
  auto& cues = present::ClipCues::Of(engine::World::Current());
  for (const ClipInfo& clip : clips) {
    // A clip already held keeps its entry and length; its cue is still added below.
    if (!library.Find(clip.name)) library.Add(std::string(clip.name), engine::Seconds(clip.seconds));
    cues.Add(clip.name, {clip.kind, clip.group, clip.variant, clip.caption});
  }
}

engine::AudioSource& MakeSource(std::span<const ClipInfo> clips, engine::GameObject& on,
                                std::string_view clip, float volume, present::AudioGroup fallbackGroup) {
  auto& library = engine::AudioClipLibrary::Current();
  auto& source = on.AddComponent<engine::AudioSource>(clip.empty() ? nullptr : library.Find(clip));
  source.volume = volume;
  source.outputGroup = present::NameOf(fallbackGroup);
  // The first row with the name wins. Without a match the source keeps its initial loop flag and
  // the fallback group.
  for (const ClipInfo& info : clips) {
    if (info.name != clip) continue;
    source.loop = info.loop;
    source.outputGroup = present::NameOf(info.group);
    break;
  }
  return source;
}

}  // namespace ClipTable
