// A button widget: a press runs its onClick listeners while it is interactable and shown.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {

class Button : public Component {
 public:
  // What a press does: nothing while not interactable, disabled or on an inactive object.
  void Click();

  EventList<> onClick;
  bool interactable = true;
};

}  // namespace engine
