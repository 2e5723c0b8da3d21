// The clip table of the night: names, lengths, looping, mixer group and kind of every sound.
#include "scenes/NightSounds.h"

#include "scenes/ClipTable.h"

namespace {

using present::AudioGroup;
using present::CueKind;

// The group of three rows: the win music, the history and also the ambience, which is therefore
// mixed with the music although its cue kind is Ambience.
constexpr auto kMusic = AudioGroup::Music;
// The group of all the other rows, the looping hums and the family's call included.
constexpr auto kSounds = AudioGroup::Sounds;

// Lengths matter to the game: a sound is "playing" for exactly its length, and players and bots hear it.
constexpr ClipInfo kClips[] = {
    {"Night/Ambience", 64.0, true, kMusic, CueKind::Ambience},
    {"Night/WinMusic", 14.0, false, kMusic, CueKind::WinMusic},
    {"Night/ClockStrikes", 6.5, false, kSounds, CueKind::ClockStrikes},
    {"Night/History", 30.0, false, kMusic, CueKind::History},
    {"Night/CameraLag", 0.5, false, kSounds, CueKind::CameraLag},
    {"Night/CameraClick", 0.15, false, kSounds, CueKind::CameraClick},
    {"Night/GeneratorHum", 4.0, true, kSounds, CueKind::GeneratorHum},
    {"Night/GeneratorStart", 2.0, false, kSounds, CueKind::GeneratorStart},
    {"Night/GeneratorStop", 2.5, false, kSounds, CueKind::GeneratorStop},
    {"Night/LampBuzz", 2.0, true, kSounds, CueKind::LampBuzz},
    {"Night/DogBark", 1.5, true, kSounds, CueKind::DogBark},
    {"Night/FamilyCall", 6.0, false, kSounds, CueKind::FamilyCall, 0, "Caption/FamilyCall/Words"},
    {"Night/DoorLeft", 1.2, false, kSounds, CueKind::DoorLeft},
    {"Night/DoorRight", 1.2, false, kSounds, CueKind::DoorRight},
    {"Night/VarnokSteps", 2.5, false, kSounds, CueKind::VarnokSteps},
    {"Night/ThinBreath", 5.0, true, kSounds, CueKind::ThinBreath},
    {"Night/ThinLeave", 1.5, false, kSounds, CueKind::ThinLeave},
    {"Night/QuorrinHum", 6.0, true, kSounds, CueKind::QuorrinHum},
    {"Night/DominikRise", 2.0, false, kSounds, CueKind::DominikRise},
    {"Night/JohnCreak", 2.0, false, kSounds, CueKind::JohnCreak},
    {"Night/ImportantKnock", 1.0, false, kSounds, CueKind::ImportantKnock},
    {"Night/Scream", 2.0, false, kSounds, CueKind::Scream},
    {"Night/KillSting", 2.5, false, kSounds, CueKind::KillSting},
    {"Night/KillBed", 8.0, true, kSounds, CueKind::KillBed},
    {"Night/Scream/Varnok", 1.6, false, kSounds, CueKind::VarnokScream},
    {"Night/Scream/John", 1.6, false, kSounds, CueKind::JohnScream},
    {"Night/Scream/Quorrin", 1.6, false, kSounds, CueKind::QuorrinScream},
    {"Night/Scream/Dominik", 1.6, false, kSounds, CueKind::DominikScream},
    {"Night/Scream/Entity", 1.6, false, kSounds, CueKind::EntityScream},
    {"Night/GodAnnounce", 3.0, false, kSounds, CueKind::EventAnnounce},
    {"Night/LampClick", 0.2, false, kSounds, CueKind::LampClick},
    {"Night/Static", 0.4, false, kSounds, CueKind::Static},
};

}  // namespace

// NightScene::Build calls this before any builder runs, so the clips are registered before the
// first source is made. It runs again for each night built, with the same rows every time.
void NightSounds::RegisterClips() {
  // The table has static storage, so its rows outlive every scene that plays them.
  ClipTable::Register(kClips);
}

// The name must be spelled as in the table, such as "Night/CameraLag". One object may be passed
// more than once: the kill manager's own gets the win music, at volume 0, and the history, so
// callers keep the returned reference for the source they mean.
engine::AudioSource& NightSounds::Make(engine::GameObject& on, std::string_view clip, float volume) {
  // Passing the same table as RegisterClips means a new row is both registered and available here
  // by name, with no second list to update.
  return ClipTable::MakeSource(kClips, on, clip, volume);
}
