// The roaming enemy that walks the cameras to the office door and pushes it open, but never kills.
#pragma once

#include "game/enemies/DoorBrutan.h"

class FatBrutan : public DoorBrutan {
 public:
  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on, or at the final stand a fresh start without a kill.
  void MoveBrut();
};
