// The roaming enemy that is countered by watching his camera and strikes from a camera place, never the
// office.
#pragma once

#include "game/enemies/DoorBrutan.h"

namespace engine {
class AudioSource;
}  // namespace engine

class Varnok : public DoorBrutan {
 public:
  engine::AudioSource* VarnokSpawnSound = nullptr;

  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on, or a kill once he has made all his moves.
  void MoveBrut();

 private:
  void StopSpawnSound();
};
