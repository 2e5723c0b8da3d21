// A toggle widget: on or off; a change tells its listeners.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {

class Toggle : public Component {
 public:
  Toggle() = default;
  explicit Toggle(bool initiallyOn) : isOn(initiallyOn) {}

  // Listeners hear of a change only.
  void SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    onValueChanged.Invoke(isOn);
  }
  void SetIsOnWithoutNotify(bool on) { isOn = on; }
  // The player tapped it.
  void Flip() { SetIsOn(!isOn); }

  bool isOn = false;
  EventList<bool> onValueChanged;
};

}  // namespace engine
