// The clip table of the menu: names, lengths and mixer group of every sound.
#include "scenes/MenuSounds.h"

#include "scenes/ClipTable.h"

namespace {

// A clip "plays" for exactly its length: the music waits for a track's end, the voice line hides itself.
constexpr ClipInfo kClips[] = {
    {"Menu/Theme1", 36.0, false, "Music"},
    {"Menu/Theme2", 42.0, false, "Music"},
    {"Menu/PortraitSwitch", 0.3, false, "Sounds"},
    {"Menu/ButtonGlitch", 0.5, false, "Sounds"},
    {"voice_1", 6.0, false, "Sounds"},
    {"voice_2", 6.5, false, "Sounds"},
    {"voice_3", 7.0, false, "Sounds"},
    {"voice_4", 7.5, false, "Sounds"},
    {"voice_5", 8.0, false, "Sounds"},
};

}  // namespace

void MenuSounds::RegisterClips() {
  ClipTable::Register(kClips);
}

engine::AudioSource& MenuSounds::Make(engine::GameObject& on, std::string_view clip, float volume) {
  // A source made without a clip (a voice line filled in later by its term) plays with the sounds.
  return ClipTable::MakeSource(kClips, on, clip, volume, clip.empty() ? "Sounds" : "");
}
