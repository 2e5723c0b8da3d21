// Takes the time the game spent closed into the countdowns once per run of the game.
#pragma once

#include "engine/object/Component.h"

// Every scene holds one, made after its save controller, so that in the first scene of a run its Awake
// comes right after the store has been loaded and before any countdown starts: it reads how long the
// game was closed (TimeSystemManager::GetOfflineTime). Made last, its Start comes after the scene's
// countdowns have started: once a scene with countdowns has started, the closed time has been taken off
// and is cleared, so a countdown that runs on in a later scene of the same run does not lose it again.
class ProcessStart : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  // Whether this world has read its offline time yet.
  static bool OfflineTimeRead();
};
