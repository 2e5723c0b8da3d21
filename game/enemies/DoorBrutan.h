// The base of the roaming enemies whose last place is an office doorway: the door swings open as one
// comes through it and slams shut behind him when he is driven off from there.
#pragma once

#include "engine/math/Vec3.h"
#include "game/enemies/CameraBrutan.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class DoorBrutan : public CameraBrutan {
 public:
  engine::AudioSource* DoorSound = nullptr;
  engine::Transform* Door = nullptr;
  // The moves of an approach; the last one brings him to the door.
  int CountMoves = 0;

 protected:
  // He has made all his moves: he stands in the doorway.
  bool AtTheDoor() const { return lastMoves == CountMoves; }
  void OpenDoor();
  void SlamDoor();

 private:
  // The door's local angles, swung to over a second with its sound.
  static constexpr engine::Vec3 kOpen{-90, 0, -38};
  static constexpr engine::Vec3 kShut{-90, 0, -133};
  void TurnDoor(engine::Vec3 angles);
};
