// What a sound of the game is, so that an audio player can choose how it sounds and a caption what it
// says, without reading a clip's name.
#pragma once

#include <cstdint>

namespace present {

enum class CueKind : std::uint8_t {
  None,
  // The night's bed.
  Ambience,
  GeneratorHum,
  GeneratorStart,  // it runs up as it is switched on
  GeneratorStop,   // it fails as it is switched off
  LampBuzz,        // the lit bulb's filament
  // Devices and the monitor.
  CameraClick,
  CameraLag,
  Static,
  LampClick,
  DogBark,
  FamilyCall,
  // The enemies' signs.
  DoorLeft,
  DoorRight,
  VarnokSteps,
  ThinBreath,
  ThinLeave,
  QuorrinHum,
  DominikRise,
  JohnCreak,
  ImportantKnock,
  Scream,
  KillSting,
  KillBed,  // under a kill screen, while it is up
  EventAnnounce,
  // Music and the menu.
  WinMusic,
  // The clock striking six as a night is won.
  ClockStrikes,
  History,
  MenuTrack,
  Voice,
  Glitch,
  Click,
  Tone,
  // Each killer's scream as it lunges at the player.
  VarnokScream,
  JohnScream,
  QuorrinScream,
  DominikScream,
  EntityScream,
};

inline constexpr int kCueKindCount = static_cast<int>(CueKind::EntityScream) + 1;

// A screen's own sound: it plays on under the kill and win screens, which silence the world's sounds.
constexpr bool IsScreenSound(CueKind kind) {
  switch (kind) {
    case CueKind::KillSting:
    case CueKind::KillBed:
    case CueKind::WinMusic:
    case CueKind::ClockStrikes:
    case CueKind::VarnokScream:
    case CueKind::JohnScream:
    case CueKind::QuorrinScream:
    case CueKind::DominikScream:
    case CueKind::EntityScream:
      return true;
    default:
      return false;
  }
}

// The mixer group a cue plays in: its volume setting applies.
enum class AudioGroup : std::uint8_t { Music, Sounds };

// The group's name, as audio sources and mixers of the scenes call it.
constexpr const char* NameOf(AudioGroup group) {
  return group == AudioGroup::Music ? "Music" : "Sounds";
}

}  // namespace present
