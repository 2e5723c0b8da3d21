// The office intruder that knocks out the cameras; where the player is when it comes decides its visit.
#pragma once

#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"

namespace engine {
class GameObject;
}

class ImportantBrutan : public Enemy {
 public:
  float TimeDeactiveCameras = 0;          // seconds the strike keeps the cameras out
  engine::GameObject* Cameras = nullptr;  // hidden while the cameras are out
  engine::GameObject* ImportantBrut = nullptr;

  void Start() override;

 private:
  void SpawnBrut();
  void CheckMonitorActive();
  void Strike();
  engine::Routine DeactivateCameras();
  void KillBrut();
};
