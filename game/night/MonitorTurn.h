// Turns the player's view between the armchair and the monitor and keeps the at-the-monitor flag.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {
class Transform;
}

class MonitorTurn : public engine::Component {
 public:
  // The player faces the monitor. Flipped by every turn, so turns must alternate.
  static bool& MonitorActive();
  float time = 0;  // seconds per turn
  engine::EventList<> onMonitor;
  engine::EventList<> onArmChair;
  engine::Transform* Camera = nullptr;
  engine::Transform* CameraFrom = nullptr;  // the armchair pose
  engine::Transform* CameraTo = nullptr;    // the monitor pose

  void ToMonitor();
  void ToArmchair();
  // Flips the flag and runs the threat check at once, before the view has finished turning.
  void TurnState();

 private:
  void TurnTowards(const engine::Transform& pose);
};
