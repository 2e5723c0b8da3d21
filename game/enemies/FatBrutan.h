// The roaming enemy that walks the cameras to the office door and pushes it open, but never kills.
#pragma once

#include "engine/core/Routine.h"
#include "game/enemies/CameraBrutan.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class FatBrutan : public CameraBrutan {
 public:
  engine::AudioSource* DoorSound = nullptr;
  engine::Transform* Door = nullptr;
  int CountMoves = 0;

  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on, or at the final stand a fresh start without a kill.
  void MoveBrut();

 private:
  // The door swings open as he arrives in the office.
  engine::Routine DoorRotate();
};
