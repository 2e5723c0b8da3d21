// The toggle's switch: the event list of the direction taken, then the threat check.
#include "game/night/TriggerAction.h"

#include "game/night/CheckTriggersEnemys.h"

void TriggerAction::onClick() {
  if (active) {
    onDeactivate.Invoke();
  } else {
    onActivate.Invoke();
  }
  active = !active;
  CheckTriggersEnemys::CheckIfRunning();
}

void TriggerAction::OnMouseDown() {
  onClick();
}
