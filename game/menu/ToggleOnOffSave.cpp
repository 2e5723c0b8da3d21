// One on/off option: stored at once as 1 or 0, applied through what switching it on or off does.
#include "game/menu/ToggleOnOffSave.h"

#include "engine/services/Log.h"
#include "engine/ui/Toggle.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

void ToggleOnOffSave::Start() {
  if (ActiveOnStart) SwitchToggle(true);
}

void ToggleOnOffSave::Activate() {
  active = PlayerPrefsSafe::GetInt(Name, 0) == 1;
  if (!active) {
    OnDeactivate.Invoke();
    return;
  }
  if (!OnOff.empty() && OnOff.front()) {
    OnOff.front()->SetIsOnWithoutNotify(true);  // shown on; OnActivate below is the one switch
  } else {
    log().Info("ToggleOnOffSave: " + Name + " has no toggle to show it on");
  }
  OnActivate.Invoke();
}

void ToggleOnOffSave::SwitchToggle(bool activate) {
  active = activate;
  if (activate) {
    OnActivate.Invoke();
  } else {
    OnDeactivate.Invoke();
  }
  PlayerPrefsSafeX::SetBool(Name, active);
}

void ToggleOnOffSave::TriggersActivate() {
  OnActivate.Invoke();
}

void ToggleOnOffSave::TriggersDeactivate() {
  OnDeactivate.Invoke();
}
