// The roaming enemy that walks the cameras to the office, rises there and kills unless the family call drives
// it off.
#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/CameraBrutan.h"

class Dominik : public CameraBrutan {
 public:
  int CountMoves = 0;
  engine::Tween MoveTween;

  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on, or the kill at the final stand.
  void MoveBrut();

 private:
  void MoveOfficeFigure(int place, float height);
};
