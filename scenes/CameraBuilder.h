// Builds the camera system of a night: the places (the office and one per camera), the feeds the monitor
// shows, the camera switch and the threat check that shares the places with it.
#pragma once

struct NightParts;

class CameraBuilder {
 public:
  static void Build(NightParts& parts);
};
