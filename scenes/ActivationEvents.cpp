// Runs the bound listeners on enable and disable of a loaded scene.
#include "scenes/ActivationEvents.h"

#include "engine/object/Scene.h"

void ActivationEvents::OnEnable() {
  if (scene().IsLoaded()) onEnable.Invoke();
}

void ActivationEvents::OnDisable() {
  if (scene().IsLoaded()) onDisable.Invoke();
}
