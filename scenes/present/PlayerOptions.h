// The player's comfort options that frontends and scenes honour: captions, flashes, vibration, hands.
#pragma once

namespace present {

// Kept per world: `engine::WorldLocal<present::PlayerOptions>()`. Scene data sets the fields from the
// settings' on/off options (their OnActivate / OnDeactivate lists); the presenters and frontends read them.
struct PlayerOptions {
  bool captions = false;        // show a short caption for every sound that matters to the player
  bool reduceFlashing = false;  // screams and glitches keep their sound but lose full-screen flashes
  bool vibration = true;        // a kill and a scream shake the device where it has a rumble motor
  bool leftHanded = false;      // the night scenes mirror the office controls and camera buttons
};

}  // namespace present
