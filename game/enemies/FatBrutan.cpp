// FatBrutan's approach over the cameras, the door he opens in the office and the door he slams leaving.
#include "game/enemies/FatBrutan.h"

#include "engine/math/Vec3.h"

void FatBrutan::Start() {
  Iniz();
  UnLookComplete.Add(engine::Callback<>::Bind(this, &FatBrutan::MoveBrut));
}

void FatBrutan::SpawnBrut() {
  SpawnStep();
  if (lastMoves == CountMoves) {
    randpos = 0;
    StartCoroutine(DoorRotate());
  }
  Arrive(nullptr, "Spawn fatBrut on ");
}

void FatBrutan::MoveBrut() {
  if (lastMoves < CountMoves) {
    MoveOn("Move fatBrut", false);
    return;
  }
  StartOver();
}

void FatBrutan::KillBrut() {
  HideAfterLag(false);
  if (lastMoves == CountMoves) TurnDoor(DoorSound, Door, {-90, 0, -133});
  lastMoves = 0;
}

engine::Routine FatBrutan::DoorRotate() {
  TurnDoor(DoorSound, Door, {-90, 0, -38});
  co_return;
}
