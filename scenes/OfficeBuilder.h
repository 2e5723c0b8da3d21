// Builds the office of a night: the room, the player's view and its two poses, the doors and the devices.
#pragma once

struct NightParts;

class OfficeBuilder {
 public:
  static void Build(NightParts& parts);

 private:
  static void BuildRoom(NightParts& parts);
  static void BuildView(NightParts& parts);
  static void BuildDoors(NightParts& parts);
  static void BuildGenerator(NightParts& parts);
  static void BuildLamp(NightParts& parts);
  static void BuildDog(NightParts& parts);
  static void BuildPhoneAndShop(NightParts& parts);
};
