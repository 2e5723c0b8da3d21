// The clip table of the menu: names, lengths, mixer group and kind of every sound.
#include "scenes/MenuSounds.h"

#include "scenes/ClipTable.h"

namespace {

using present::AudioGroup;
using present::CueKind;

// A clip "plays" for exactly its length: the music waits for a track's end, the voice line hides itself.
// Each voice line is captioned with its words.
constexpr ClipInfo kClips[] = {
    {"Menu/Theme1", 36.0, false, AudioGroup::Music, CueKind::MenuTrack, 1},
    {"Menu/Theme2", 42.0, false, AudioGroup::Music, CueKind::MenuTrack, 2},
    {"Menu/PortraitSwitch", 0.3, false, AudioGroup::Sounds, CueKind::Click},
    {"Menu/ButtonGlitch", 0.5, false, AudioGroup::Sounds, CueKind::Glitch},
    {"voice_1", 6.0, false, AudioGroup::Sounds, CueKind::Voice, 1, "Voice/voice 1/Words"},
    {"voice_2", 6.5, false, AudioGroup::Sounds, CueKind::Voice, 2, "Voice/voice 2/Words"},
    {"voice_3", 7.0, false, AudioGroup::Sounds, CueKind::Voice, 3, "Voice/voice 3/Words"},
    {"voice_4", 7.5, false, AudioGroup::Sounds, CueKind::Voice, 4, "Voice/voice 4/Words"},
    {"voice_5", 8.0, false, AudioGroup::Sounds, CueKind::Voice, 5, "Voice/voice 5/Words"},
};

}  // namespace

void MenuSounds::RegisterClips() {
  ClipTable::Register(kClips);
}

engine::AudioSource& MenuSounds::Make(engine::GameObject& on, std::string_view clip, float volume) {
  // A source made without a clip (a voice line filled in later by its term) plays with the sounds.
  return ClipTable::MakeSource(kClips, on, clip, volume);
}
