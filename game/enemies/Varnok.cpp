// Varnok's moves between camera places, his kill on his last arrival and the door he slams when driven off.
#include "game/enemies/Varnok.h"

#include "engine/audio/AudioSource.h"
#include "game/night/EnemyPlace.h"

void Varnok::Start() {
  EnemyPlace::varnok() = this;
  Iniz();
  UnLookComplete.Add(engine::Callback<>::Bind(this, &Varnok::MoveBrut));
}

void Varnok::SpawnBrut() {
  MarkPlace(&EnemyPlace::Active_Varnok, lastPosBrut, false);
  SpawnStep();
  // He strikes on arriving at his last place, and still shows up there.
  if (AtTheDoor()) KillPlayer(Enemies::Enemy::Varnok);
  Arrive(&EnemyPlace::Active_Varnok, "Spawn Varnok on ");
  StartUnLook();
}

void Varnok::MoveBrut() {
  if (lastMoves < CountMoves) {
    MoveOn("Move Varnok", true);
    return;
  }
  KillPlayer(Enemies::Enemy::Varnok);
  StopSpawnSound();
  StartOver();
}

void Varnok::KillBrut() {
  HideAfterLag(false);
  MarkPlace(&EnemyPlace::Active_Varnok, lastPosBrut, false);
  if (AtTheDoor()) {
    SlamDoor();
    StopSpawnSound();
  }
  lastMoves = 0;
}

void Varnok::StopSpawnSound() {
  if (VarnokSpawnSound) VarnokSpawnSound->Stop();
}
