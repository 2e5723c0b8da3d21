// A tap-to-toggle office object with an event list for each direction; the office lamp is one.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

class TriggerAction : public engine::Component {
 public:
  engine::EventList<> onActivate;
  engine::EventList<> onDeactivate;
  bool active = false;

  // Switches the object over, then runs the threat check.
  void onClick();
  void OnMouseDown() override;
};
