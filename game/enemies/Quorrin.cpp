// Quorrin's visit, his kill, and his leaving with a sound that fades out.
#include "game/enemies/Quorrin.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"
#include "game/night/EnemyPlace.h"
#include "game/night/KillerManager.h"

void Quorrin::Start() {
  EnemyPlace::quorrin() = this;
  StartVisiting(&Quorrin::SpawnBrut, &Quorrin::CheckActive, &Quorrin::KillEnemyV, &Quorrin::Strike);
}

void Quorrin::SpawnBrut() {
  if (SpawnSound) SpawnSound->Play();
  if (Quorring) Quorring->SetActive(true);
  EnemyPlace::Active_Quorrin() = true;
  log().Info("Spawn Quorrin");
}

// The threat check re-decides his countdown from here on, at every device use or turn.
void Quorrin::CheckActive() {
  StartUnLook();
}

void Quorrin::Strike() {
  // A refused kill (a screen up, or the safe mode) changes nothing: he leaves all the same.
  if (KillerManager* killer = KillerManager::singleton().Get()) killer->Kill(Enemies::Enemy::Quorrin);
  KillEnemys();
}

void Quorrin::KillEnemyV() {
  if (SpawnSound) {
    engine::AudioSource* sound = SpawnSound;
    // The next visit plays at full volume again.
    world().tweens().Volume(*sound, 0.0f, 1.0f).OnComplete([sound] {
      sound->Stop();
      sound->SetVolume(1.0f);
    });
  }
  if (Quorring) Quorring->SetActive(false);
  EnemyPlace::Active_Quorrin() = false;
}
