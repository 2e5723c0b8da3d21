// FatBrutan's approach over the cameras, the door he opens in the office and the door he slams leaving.
#include "game/enemies/FatBrutan.h"

void FatBrutan::Start() {
  Iniz();
  UnLookComplete.Add(engine::Callback<>::Bind(this, &FatBrutan::MoveBrut));
}

void FatBrutan::SpawnBrut() {
  SpawnStep();
  if (AtTheDoor()) {
    randpos = 0;
    OpenDoor();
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
  if (AtTheDoor()) SlamDoor();
  lastMoves = 0;
}
