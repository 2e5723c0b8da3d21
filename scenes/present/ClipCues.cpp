// The world's table of clip cues.
#include "scenes/present/ClipCues.h"

#include "engine/core/World.h"

namespace present {

// Add and Find work on the one table each world keeps, and adding a clip again replaces its cue.
ClipCues& ClipCues::Of(engine::World& world) {
  return world.Local<ClipCues>();
}

void ClipCues::Add(std::string_view clip, ClipCue cue) {
  cues_.insert_or_assign(std::string(clip), cue);
}

ClipCue ClipCues::Find(std::string_view clip) const {
  // The map's std::less<> lets the view be looked up without building a string.
  const auto it = cues_.find(clip);
  return it == cues_.end() ? ClipCue{} : it->second;
}

}  // namespace present
