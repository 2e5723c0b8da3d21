// The camera apparition that simply shows up at one camera place and vanishes again.
#pragma once

#include "game/enemies/CameraBrutan.h"

class ScaryBrutan : public CameraBrutan {
 public:
  void Start() override;
  bool ComesForPlayer() const override { return false; }

  void SpawnBrut() override;
  void KillBrut() override;
};
