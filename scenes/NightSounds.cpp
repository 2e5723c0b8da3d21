// The clip table of the night: names, lengths, looping and mixer group of every sound.
#include "scenes/NightSounds.h"

#include "scenes/ClipTable.h"

namespace {

// Lengths matter to the game: a sound is "playing" for exactly its length, and players and bots hear it.
constexpr ClipInfo kClips[] = {
    {"Night/Ambience", 64.0, true, "Music"},        {"Night/WinMusic", 14.0, false, "Music"},
    {"Night/History", 30.0, false, "Music"},        {"Night/CameraLag", 0.5, false, "Sounds"},
    {"Night/CameraClick", 0.15, false, "Sounds"},   {"Night/GeneratorHum", 4.0, true, "Sounds"},
    {"Night/DogBark", 1.5, true, "Sounds"},         {"Night/FamilyCall", 6.0, false, "Sounds"},
    {"Night/DoorLeft", 1.2, false, "Sounds"},       {"Night/DoorRight", 1.2, false, "Sounds"},
    {"Night/VarnokSteps", 2.5, false, "Sounds"},    {"Night/ThinBreath", 5.0, true, "Sounds"},
    {"Night/ThinLeave", 1.5, false, "Sounds"},      {"Night/QuorrinHum", 6.0, true, "Sounds"},
    {"Night/DominikRise", 2.0, false, "Sounds"},    {"Night/JohnCreak", 2.0, false, "Sounds"},
    {"Night/ImportantKnock", 1.0, false, "Sounds"}, {"Night/Scream", 2.0, false, "Sounds"},
    {"Night/KillSting", 2.5, false, "Sounds"},      {"Night/GodAnnounce", 3.0, false, "Sounds"},
    {"Night/LampClick", 0.2, false, "Sounds"},      {"Night/Static", 0.4, false, "Sounds"},
};

}  // namespace

void NightSounds::RegisterClips() {
  ClipTable::Register(kClips);
}

engine::AudioSource& NightSounds::Make(engine::GameObject& on, std::string_view clip, float volume) {
  return ClipTable::MakeSource(kClips, on, clip, volume);
}
