// The office intruder that kills unless the buy button drives him off in the light with the generator off.
#pragma once

#include "game/enemies/Enemy.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class Quorrin : public Enemy {
 public:
  engine::AudioSource* SpawnSound = nullptr;
  engine::GameObject* Quorring = nullptr;  // his figure in the office

  void Start() override;

 private:
  void SpawnBrut();
  void CheckActive();
  void Strike();
  void KillEnemyV();
};
