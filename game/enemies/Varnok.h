// The roaming enemy that is countered by watching his camera and strikes from a camera place, never the
// office.
#pragma once

#include "game/enemies/CameraBrutan.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class Varnok : public CameraBrutan {
 public:
  engine::AudioSource* DoorSound = nullptr;
  engine::AudioSource* VarnokSpawnSound = nullptr;
  engine::Transform* Door = nullptr;
  int CountMoves = 0;

  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on, or a kill once he has made all his moves.
  void MoveBrut();

 private:
  void StopSpawnSound();
};
