// What each sound clip of a world is (its cue kind, mixer group and variant), so presenters can say what a
// source plays without reading the clip's name for meaning. The scenes' clip tables fill it (per world).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "scenes/present/CueKind.h"

namespace engine {
class World;
}

namespace present {

struct ClipCue {
  CueKind kind = CueKind::None;
  AudioGroup group = AudioGroup::Sounds;
  int variant = 0;
  std::string_view caption;  // the locale term of the clip's own caption; static text, as in its table
};

class ClipCues {
 public:
  // The world's table (World::Local).
  static ClipCues& Of(engine::World& world);

  void Add(std::string_view clip, ClipCue cue);
  // A clip no table knows is a sound of kind None.
  ClipCue Find(std::string_view clip) const;

 private:
  std::map<std::string, ClipCue, std::less<>> cues_;
};

}  // namespace present
