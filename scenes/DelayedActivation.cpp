// Activates the target by a named invocation: it waits in game time, and ends with the scene.
#include "scenes/DelayedActivation.h"

#include "engine/object/GameObject.h"

void DelayedActivation::Start() {
  Invoke("Activate", seconds, [this] {
    if (target) target->SetActive(true);
  });
}
