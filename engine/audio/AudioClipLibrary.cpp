// The per-world clip registry.
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/WorldLocal.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::Current() {
  return WorldLocal<AudioClipLibrary>();
}

// Make gets a copy of the name and only then is it moved into the key, so key and clip name agree.
std::shared_ptr<AudioClip> AudioClipLibrary::Add(std::string name, Duration length) {
  auto clip = AudioClip::Make(name, length);
  clips_[std::move(name)] = clip;
  return clip;
}

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  // std::move is only a cast, so the name is still readable for the key; the assignment itself
  // empties the pointer.
  clips_[clip->name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
