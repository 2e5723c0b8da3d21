// Says that a tap reached its object: the scene's controls learn of a tap on the lamp or the dog here.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

class TapSignal : public engine::Component {
 public:
  // After the object's own scripts have taken the tap (this component is added last).
  void OnMouseDown() override { tapped.Invoke(); }

  engine::EventList<> tapped;
};
