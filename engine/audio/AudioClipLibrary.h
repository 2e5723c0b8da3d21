// The clips a world knows by name, so scene data and localized clips can pick them (per world).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

class AudioClipLibrary {
 public:
  // The world's library (WorldLocal).
  static AudioClipLibrary& Current();

  // Adds or replaces the clip of that name and returns it.
  std::shared_ptr<AudioClip> Add(std::string name, Duration length);
  void Add(std::shared_ptr<AudioClip> clip);
  // Null when no clip has that name.
  std::shared_ptr<AudioClip> Find(std::string_view name) const;
  std::size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
