// Builds the office of a night: the room, the player's view and its two poses, the doors and the devices.
#pragma once

#include "engine/math/Vec3.h"

struct NightParts;

class OfficeBuilder {
 public:
  static void Build(NightParts& parts);

  // The player's eye in the armchair and how far it looks down, in degrees; office figures face it.
  static constexpr engine::Vec3 kArmchairEye{0, 1.3f, -0.75f};
  static constexpr float kArmchairPitch = 9.0f;
  // Half the room's width: the side walls with their doorways stand here.
  static constexpr float kHalfWidth = 2.25f;

 private:
  static void BuildRoom(NightParts& parts);
  // The points sounds come from where nothing is seen: the vent, behind the armchair.
  static void BuildHearing(NightParts& parts);
  static void BuildView(NightParts& parts);
  static void BuildDoors(NightParts& parts);
  static void BuildGenerator(NightParts& parts);
  static void BuildLamp(NightParts& parts);
  static void BuildDog(NightParts& parts);
  static void BuildPhoneAndShop(NightParts& parts);
};
