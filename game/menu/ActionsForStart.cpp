// Runs what scene data lists when its object starts.
#include "game/menu/ActionsForStart.h"

void ActionsForStart::Start() {
  OnStart.Invoke();
}
