// Builds the monitor's controls: the camera map (the cameras and the office on a small plan, each
// camera a button) and the way back to the armchair.
#pragma once

struct NightParts;

class MonitorMapBuilder {
 public:
  static void Build(NightParts& parts);

 private:
  static void Map(NightParts& parts);
  static void Back(NightParts& parts);
};
