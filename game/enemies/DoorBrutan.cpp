// The office door a roaming enemy comes through.
#include "game/enemies/DoorBrutan.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void DoorBrutan::OpenDoor() {
  TurnDoor(kOpen);
}

void DoorBrutan::SlamDoor() {
  TurnDoor(kShut);
}

void DoorBrutan::TurnDoor(engine::Vec3 angles) {
  if (DoorSound) DoorSound->Play();
  if (Door) world().tweens().LocalEuler(*Door, angles, 1.0f);
}
