// One on/off option: stored at once as 1 or 0, applied through what switching it on or off does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {
class Toggle;
}

class ToggleOnOffSave : public engine::Component {
 public:
  bool ActiveOnStart = false;
  std::string Name;
  // Only the first toggle is used: the one that shows the option as on.
  std::vector<engine::Toggle*> OnOff;
  engine::EventList<> OnActivate;
  engine::EventList<> OnDeactivate;

  void Start() override;

  // Applies the remembered state; the off state shown is the one scene data gives the toggles.
  void Activate();
  // A toggle's change event: applies and stores the new state.
  void SwitchToggle(bool activate);

 private:
  void TriggersActivate();
  void TriggersDeactivate();

  bool active = false;
};
