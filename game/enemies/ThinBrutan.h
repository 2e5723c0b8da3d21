// The office intruder that comes only in the dark and screams at the player when left alone too long.
#pragma once

#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class ThinBrutan : public Enemy {
 public:
  engine::AudioSource* SpawnSound = nullptr;
  engine::AudioSource* KillSound = nullptr;
  engine::GameObject* Scrimak = nullptr;  // the scream picture
  engine::GameObject* ThinBrutanFigure = nullptr;

  void Start() override;

 private:
  void SpawnBrut();
  void CheckMonitorActive();
  void Strike();
  engine::Routine IScrimak();
  void KillBrut();
  static bool LampOn();
};
